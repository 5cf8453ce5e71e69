/*
 * Runs speech bubbles in a small simulated world and checks what a player would see of them: size,
 * tip, placement, opacity, mood and order markers. A test shows a bubble through the canvas, which
 * takes it from a pool and ties it to a speaker, then steps the world and reads the bubble back.
 * Speakers supply the anchor point and, through a customer on the same object, the mood and the
 * orders left. Steps matter, because animations, following and deferred alignment advance only
 * with frames, while removal and replacement take effect within the call. Game time and real time
 * are told apart by stopping the game clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "support/FakeLevelLauncher.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/World.h"
#include "story/Actor.h"
#include "story/BubbleComponentHearts.h"
#include "story/BubbleItem.h"
#include "story/BubbleOrderSource.h"
#include "story/ROOT_BubbleComponentFill.h"
#include "story/ROOT_Tutorial.h"
#include "story/ROOT_TutorialManager.h"
#include "story/BubbleWorld.h"
#include "ui/Popup.h"

using Root::Bubble;
using Kind = Root::Bubble::BubbleType;
using Tip = Root::Bubble::TipType;
using engine::Vec2;

namespace {

// Only the texture path is set, so two icons made from the same file name count as the same sprite
// when a bubble looks one up.
engine::Sprite Icon(const char* file) {
    engine::Sprite s;
    s.texture = std::string("art/bubbles/") + file;
    return s;
}

// Builds a new shared list in the order given. Repeated names stay as separate entries, which the
// order tests need for two icons of one kind.
Root::BubbleSprites Icons(std::initializer_list<const char*> files) {
    auto list = std::make_shared<std::vector<engine::Sprite>>();
    for (const char* f : files) list->push_back(Icon(f));
    return list;
}

// The logging facade writes only in debug mode.
struct DebugMode {
    // Debug mode lasts as long as this object. Tests create it before the log capture and the call
    // under test, since a message written outside debug mode would never reach the capture.
    DebugMode() { Root::Reach<Root::Switches>().DebugMode(true); }
    ~DebugMode() { Root::Reach<Root::Switches>().DebugMode(false); }
};

// Counts direct children by name whether they are active or not, so a hidden duplicate is found as
// well.
int ChildrenNamed(const engine::GameObject& parent, const std::string& name) {
    int n = 0;
    for (const auto& child : parent.Children()) n += child->Name() == name ? 1 : 0;
    return n;
}

// The customer on a speaker's object, as the order bubble reads it.
class FakeCustomer : public engine::Component, public Root::IBubbleCustomer {
public:
    // The overrides below return these fields as they are at the time of the call, so a test can
    // change a customer after its bubble is shown and then ask the bubble to update.
    Action action = Action::Order;
    int ordersLeft = 1;
    bool keyOnly = false, story = false, named = false;
    float satisfaction = 5, simpleService = 2;
    Root::BubbleSpeaker* target = nullptr;

    Action BubbleAction() const override { return action; }
    int OrdersLeft() const override { return ordersLeft; }
    bool WaitsForKeyOnly() const override { return keyOnly; }
    float Satisfaction() const override { return satisfaction; }
    float SimpleServiceSatisfaction() const override { return simpleService; }
    bool IsStoryCustomer() const override { return story; }
    bool NamedByServeObjective() const override { return named; }
    Root::BubbleSpeaker* OrderTargetSpeaker() const override { return target; }
};

// The running level as a story bubble tells it that a bubble waits for a press.
class FakeLauncher : public testsupport::FakeLevelLauncher {
public:
    bool storyBubble = false;
    bool StoryBubbleShown() const override { return storyBubble; }
    void ClearStoryBubble() override { storyBubble = false; }
    void MarkStoryBubbleShown() override { storyBubble = true; }
};

TEST(BubbleCanvas, AStoryBubbleTellsTheLevelThatItWaitsForAPress) {
    storytest::BubbleWorld w;
    auto* launcher = w.world.CreateObject("LevelLauncher")->AddComponent<FakeLauncher>();
    // The canvas has to find this launcher through its interface. If the lookup gave another
    // object, the flag checked below would say nothing about the canvas.
    ASSERT_EQ(Root::Reach<Root::ILevelLauncher>(), launcher);
    Root::BubbleSpeaker* mia = w.Speaker("Mia", {0, 0, 0}, 60);
    Bubble* bubble = w.canvas->ShowStoryBubble(mia, std::string("Hello!"), Kind::Simple, Tip::Simple, true, false);
    EXPECT_TRUE(launcher->storyBubble);
    EXPECT_TRUE(bubble->IsActive);
    EXPECT_EQ(bubble->ShownText(), "Hello!");
    // A flip is a negative horizontal scale on the bubble's rectangle, so the sign alone tells
    // whether it is mirrored, whatever size the opening animation has reached.
    EXPECT_LT(bubble->BubbleRT()->LocalScale().x, 0) << "flipped for a speaker facing west";
    EXPECT_EQ(mia->bubble.Get(), bubble);
}

// The speaker's customer is the one on its object now, whenever it came or went.
TEST(BubbleSpeaker, ItsCustomerIsTheOneOnItsObjectNow) {
    storytest::BubbleWorld w;
    Root::BubbleSpeaker* guest = w.Speaker("Guest", {0, 0, 0}, 60);
    EXPECT_EQ(guest->Customer(), nullptr);
    auto* first = guest->GetGameObject().AddComponent<FakeCustomer>();
    EXPECT_EQ(guest->Customer(), first);
    // No step follows the removal, so the speaker has to notice at once. A customer remembered
    // from the earlier call would still be returned here.
    w.world.Destroy(first);
    EXPECT_EQ(guest->Customer(), nullptr);
    auto* second = guest->GetGameObject().AddComponent<FakeCustomer>();
    EXPECT_EQ(guest->Customer(), second);
    w.world.Destroy(&guest->GetGameObject());
    EXPECT_EQ(guest->Customer(), nullptr) << "gone with its object";
}

TEST(Bubble, SizesToItsTextAndWrapsLongTextAtItsWidth) {
    storytest::BubbleWorld w;
    struct Case {
        std::string text;
        Kind kind;
        bool wraps;
    };
    // The flag means that the width limit broke a line. The text with a break tag is two lines
    // high but does not count as wrapped, since it is narrower than 300.
    const std::vector<Case> cases = {
        {"Hi!", Kind::Simple, false},
        {"<b>Mia:</b> <color=orange>fixed!</color>", Kind::Fill, false},
        {"This sentence is far too long to fit on one line of a bubble, so it wraps at the width.", Kind::Simple, true},
        {"Short<br>and tall", Kind::SimpleNoTip, false},
        {"Patience!", Kind::Hearts, false},
    };
    for (const Case& c : cases) {
        Root::BubbleSpeaker* speaker = w.Speaker("Speaker", {0, 0, 0});
        Bubble* bubble = w.Show(speaker, c.text, c.kind);
        // Measures the tagged source text with the bubble's own settings and the same limit of
        // 300, so the expected size follows the font instead of being fixed in the test.
        const engine::RichTextFit fit = engine::FitRichText(c.text, bubble->TextT()->Settings(), 300);
        EXPECT_EQ(fit.wrapped, c.wraps) << c.text;
        EXPECT_EQ(bubble->TextRT()->SizeDelta(), fit.size) << c.text;
        // Only the hearts kind gets extra height for the hearts. The other kinds here, with or
        // without a tip, use the plain text size.
        const float extra = c.kind == Kind::Hearts ? bubble->margins.heartsOverlapping : 0;
        const Root::BubbleSizes expected = Root::BubbleLayout::ForText(fit.size, bubble->margins, extra);
        EXPECT_EQ(bubble->Size(), expected.bubble) << c.text;
        EXPECT_EQ(bubble->BubbleRT()->SizeDelta(), expected.bubble) << c.text;
        EXPECT_EQ(bubble->BackgroundsRT()->SizeDelta(), expected.backgrounds) << c.text;
        if (c.wraps) {
            // Wrapped text takes the full limit as its width, even if its longest line ends short
            // of it.
            EXPECT_EQ(bubble->TextRT()->SizeDelta().x, 300) << c.text;
            EXPECT_GE(fit.lines, 2) << c.text;
        }
        // The bubble is freed before its speaker is destroyed, and the step lets the world finish
        // the removal, so the next case starts with a new speaker under the same name.
        bubble->Remove();
        w.world.Destroy(speaker->gameObject());
        w.Step();
    }
}

TEST(Bubble, IconsLayOutTwoPerRowAndSizeTheBubble) {
    storytest::BubbleWorld w;
    Bubble* bubble = w.Show(nullptr, Icons({"heart_full.png", "heart_full.png", "check.png", "check.png", "mind_round.png"}));
    engine::GameObject* items = bubble->ItemsRT()->gameObject();
    ASSERT_EQ(items->ChildCount(), 3u) << "five icons, three rows";
    EXPECT_EQ(items->Child(2)->ChildCount(), 1u);
    // Every row gets the width of the widest, including the third, which holds a single icon.
    for (size_t r = 0; r < 3; ++r) EXPECT_EQ(items->Child(r)->GetRectTransform()->SizeDelta().x, items->Child(0)->GetRectTransform()->SizeDelta().x);
    EXPECT_EQ(bubble->BubbleItems.size(), 5u);
    // A bubble that shows icons switches its text object off, so its size depends on the icon
    // block alone.
    EXPECT_FALSE(bubble->TextRT()->gameObject()->ActiveSelf());
    EXPECT_EQ(bubble->Size(), Root::BubbleLayout::ForItems(bubble->ItemsRT()->SizeDelta(), bubble->margins, 0).bubble);
    // The widest row is two 48 pixel check marks drawn at 0.75 and the spacing.
    EXPECT_FLOAT_EQ(items->Child(0)->GetRectTransform()->SizeDelta().x, 2 * 48 * 0.75f + 4);
}

TEST(Bubble, OneComponentPerKindAndOneTipPerTipKind) {
    storytest::BubbleWorld w;
    Bubble* bubble = w.Show(nullptr, std::string("x"), Kind::Simple);
    Root::BubbleComponent* fill = bubble->KindComponent();
    ASSERT_NE(dynamic_cast<Root::ROOT_BubbleComponentFill*>(fill), nullptr);
    bubble->SetType(Kind::Fill);
    // The component is compared by address: moving between these two kinds must keep the existing
    // one instead of building a second.
    EXPECT_EQ(bubble->KindComponent(), fill) << "Simple and Fill share the fill component";
    bubble->SetType(Kind::Hearts);
    // Setting the same kind twice must not add a second hearts object. The count by name below
    // would then be 2.
    bubble->SetType(Kind::Hearts);
    EXPECT_EQ(ChildrenNamed(*bubble->gameObject(), "Hearts"), 1);
    bubble->SetType(Kind::None);
    EXPECT_NE(dynamic_cast<Root::BubbleComponentHearts*>(bubble->KindComponent()), nullptr) << "None keeps the component";
    bubble->SetTipType(Tip::Jagged);
    bubble->SetTipType(Tip::Jagged);
    bubble->SetTipType(Tip::Simple);
    // Going to the simple tip and back has to bring back the jagged tip made earlier. Tips are
    // switched on and off, so one child remains after three requests for it.
    bubble->SetTipType(Tip::Jagged);
    EXPECT_EQ(ChildrenNamed(*bubble->gameObject(), "TipJagged"), 1);
    EXPECT_FALSE(bubble->TipSimpleRT()->gameObject()->ActiveSelf());

    Bubble* mind = w.Show(nullptr, std::string("hmm"), Kind::Mind, Tip::Simple);
    // The requested simple tip is overruled by the kind. Code that looks for a bubble by tip has
    // to expect the mind tip here.
    EXPECT_EQ(mind->GetTipType(), Tip::Mind) << "a mind bubble always has the mind tip";
}

TEST(BubbleCanvas, ThePoolReusesOnlyFreeBubblesOfTheSameKindAndTip) {
    storytest::BubbleWorld w;
    // The number belongs to the class and not to one canvas, so earlier tests may have raised it.
    // The expected names are therefore relative to the value read here.
    const int before = Root::BubbleCanvas::BubbleNumber();
    Bubble* a = w.Show(nullptr, std::string("a"), Kind::Simple, Tip::Simple);
    EXPECT_EQ(a->gameObject()->Name(), "Bubble_" + std::to_string(before + 1));
    EXPECT_NE(w.Show(nullptr, std::string("b"), Kind::Simple, Tip::Simple), a) << "a shown bubble is not taken";
    // A closing bubble is still active while its animation plays. Until that ends it is neither
    // shown fully nor free, so the next request has to get another one.
    a->Hide();
    EXPECT_TRUE(a->IsHiding);
    EXPECT_NE(w.Show(nullptr, std::string("c"), Kind::Simple, Tip::Simple), a) << "nor a closing one";
    // Half a second outlasts the closing animation. From here on the first bubble is free, and
    // only its kind and tip decide whether a request may take it.
    w.StepSeconds(0.5f);
    EXPECT_FALSE(a->IsActive);
    EXPECT_NE(w.Show(nullptr, std::string("d"), Kind::Hearts, Tip::Simple), a) << "nor one of another kind";
    EXPECT_NE(w.Show(nullptr, std::string("e"), Kind::Simple, Tip::Jagged), a) << "nor one of another tip";
    // Same kind, same tip and free, so the pool returns the very same object. It gets a new number
    // in its name, as a newly made bubble would.
    EXPECT_EQ(w.Show(nullptr, std::string("f"), Kind::Simple, Tip::Simple), a);
    EXPECT_EQ(a->gameObject()->Name(), "Bubble_" + std::to_string(Root::BubbleCanvas::BubbleNumber())) << "renumbered";
    EXPECT_EQ(w.canvas->bubbleSpekers.size(), 1u) << "shows without speaker list one empty entry";
}

TEST(BubbleCanvas, AShowForASpeakerWithABubbleRemovesTheOldOneAtOnce) {
    storytest::BubbleWorld w;
    Root::BubbleSpeaker* mia = w.Speaker("Mia", {100, 50, 0}, 40);
    Bubble* first = w.Show(mia, std::string("one"));
    EXPECT_EQ(mia->bubble.Get(), first);
    EXPECT_EQ(first->Speaker(), mia);
    // The old bubble is removed without its closing animation, before the pool is searched. That
    // is why the same address comes back although no step ran in between.
    Bubble* second = w.Show(mia, std::string("two"));
    EXPECT_EQ(second, first) << "removed at once, so free to be reused";
    EXPECT_TRUE(second->IsActive);
    EXPECT_EQ(second->ShownText(), "two");
    EXPECT_EQ(w.canvas->bubbleSpekers.size(), 1u);
    // The anchor is the bubble point child.
    EXPECT_EQ(second->CharacterLocalPosition().y, 90);
}

// The cook, an actor with her bubble point 0.8 above her, away from everyone.
engine::GameObject* AddCook(storytest::BubbleWorld& w) {
    // She is created far from the speakers at the origin, so she is not under a bubble until a
    // test moves her there.
    engine::GameObject* cook = w.world.CreateObject("Cook");
    cook->GetTransform().SetPosition({500, 250, 0});
    w.world.CreateObject("BubblePoint", cook)->GetTransform().SetLocalPosition({0, 0.8f, 0});
    cook->AddComponent<Root::Actor>();
    cook->AddComponent<Root::BubbleSpeaker>();
    return cook;
}

// A guest's bubble is placed when it opens; the cook who walks to the till afterwards and
// stands with her head under it has the bubble move off her face, and nothing moves while
// nobody is under it.
TEST(BubbleCanvas, ABubbleMovesOffAHeadThatCameUnderItAfterItOpened) {
    storytest::BubbleWorld w;
    Root::BubbleSpeaker* guest = w.Speaker("Guest", {0, 0, 0}, 10);
    engine::GameObject* cook = AddCook(w);
    Bubble* bubble = w.Show(guest, std::string("Two coffees and a slice of cake, please"));
    ASSERT_NE(bubble, nullptr);
    // A few steps let the placement settle before it is taken as the reference for staying in
    // place.
    w.Step(3);
    const engine::Vec3 placed = bubble->TargetLocalPosition();
    const engine::Vec2 size = bubble->Size();
    // The checks below place a face a quarter of the width off the middle, so they mean something
    // only for a bubble of a fair width.
    ASSERT_GT(size.x, 40);
    // Drawn standing on its place: x placed.x ± half its width, y from placed.y up.
    auto covers = [&](engine::Vec3 at) {
        const engine::Vec3 t = bubble->TargetLocalPosition();
        return at.x > t.x - size.x / 2 && at.x < t.x + size.x / 2 && at.y > t.y && at.y < t.y + size.y;
    };
    w.Step(30);
    // Thirty frames with nobody underneath must not shift the target at all, hence the exact
    // comparison.
    EXPECT_EQ(bubble->TargetLocalPosition().x, placed.x) << "nobody under it: it stays";
    EXPECT_EQ(bubble->TargetLocalPosition().y, placed.y);

    // The cook's face, just under her bubble point, now in the middle of the bubble.
    const engine::Vec3 face{placed.x + size.x / 4, placed.y + size.y / 2, 0};
    // With the cook 0.4 below the face and her bubble point 0.8 above her feet, the face lies
    // halfway between the two.
    cook->GetTransform().SetPosition({face.x, face.y - 0.4f, 0});
    // Makes sure the cook really is under the bubble before the step. Otherwise the later check
    // would pass without any move.
    ASSERT_TRUE(covers(face));
    w.Step(2);
    EXPECT_FALSE(covers(face)) << "the bubble stays over the cook's face";
    // The bubble body moves, but its anchor stays at the guest's bubble point, 10 above the
    // origin.
    EXPECT_EQ(bubble->CharacterLocalPosition().y, 10) << "its tip still aims at the guest";
    const engine::Vec3 moved = bubble->TargetLocalPosition();
    w.Step(30);
    // After the move the place must be stable. A bubble that went back as soon as the face was
    // clear would cover it again and swing to and fro.
    EXPECT_EQ(bubble->TargetLocalPosition().x, moved.x) << "once clear it stays";
}

// The cook walks to the till and stops under a paying guest's bubble: each step realigns it
// a little further, and the bubble as drawn (not only its target) is off her face as soon as
// she stands there; at its usual glide it stayed on it while the guest paid.
TEST(BubbleCanvas, ABubbleLeavesTheFaceOfSomeoneWhoWalkedUnderItAtOnce) {
    storytest::BubbleWorld w;
    Root::BubbleSpeaker* guest = w.Speaker("Guest", {0, 0, 0}, 10);
    engine::GameObject* cook = AddCook(w);
    Bubble* bubble = w.Show(guest, std::string("Two coffees and a slice of cake, please"));
    ASSERT_NE(bubble, nullptr);
    // Two seconds at 60 frames a second let the opening and any glide finish, so the position read
    // next is where the bubble rests.
    w.Step(120);
    const engine::Vec3 placed = bubble->GetTransform().LocalPosition();
    const engine::Vec2 size = bubble->Size();
    // Reads the transform and not the target, because a bubble still gliding toward a clear target
    // would be drawn over the face meanwhile.
    auto drawnOver = [&](engine::Vec3 at) {
        const engine::Vec3 p = bubble->GetTransform().LocalPosition();
        return at.x > p.x - size.x / 2 && at.x < p.x + size.x / 2 && at.y > p.y && at.y < p.y + size.y;
    };
    // From the right, a step a frame, to a face a quarter of the bubble in from its middle.
    const engine::Vec3 face{placed.x + size.x / 4, placed.y + size.y / 2, 0};
    // The walk starts a full width to the right of the middle and ends a quarter of a width from
    // it, so it covers three quarters of the width in 40 equal moves. The first pass places her at
    // the start and the last one exactly at the face.
    const float start = placed.x + size.x;
    for (int i = 0; i <= 40; ++i) {
        const float x = start + (face.x - start) * static_cast<float>(i) / 40;
        cook->GetTransform().SetPosition({x, face.y - 0.4f, 0});
        w.Step(1);
    }
    // No further step is run after the one that brought her to the face, so a bubble that needed
    // more frames to slide away would fail here.
    EXPECT_FALSE(drawnOver(face)) << "the bubble is still drawn over the cook's face";
    EXPECT_EQ(bubble->CharacterLocalPosition().y, 10) << "its tip still aims at the guest";
    const engine::Vec3 clear = bubble->GetTransform().LocalPosition();
    w.StepSeconds(1);
    EXPECT_EQ(bubble->GetTransform().LocalPosition().x, clear.x) << "once clear it stays";
}

// Which bubbles move at once: one drawn over a head whose new place is clear of every head;
// not one that is clear already, nor one that would still cover a head where it goes.
TEST(BubbleCanvas, OnlyABubbleLeavingAFaceForAClearPlaceMovesAtOnce) {
    const engine::Rect head{100, 140, 40, 40};
    // Aligned rectangles; each is drawn standing on its place, raised by half its height.
    const engine::Rect over{60, 100, 100, 60};     // drawn x 60..160, y 130..190: over the head
    const engine::Rect beside{-50, 100, 100, 60};  // right edge at 50
    const engine::Rect stillOver{80, 110, 100, 60};
    struct Case {
        const char* label;
        engine::Rect now, aligned;
        std::vector<engine::Rect> heads;
        bool atOnce;
    };
    // Raised by 30, the place beside the head is drawn at x -50 to 50 and y 130 to 190, clear of a
    // head that starts at x 100. The other place is drawn at x 80 to 180 and y 140 to 200 and
    // still covers it. The second head, x 0 to 40 and y 140 to 180, lies inside the place beside
    // the first, so going there is no escape.
    const std::vector<Case> cases = {
        {"over a face, going beside it", over, beside, {head}, true},
        {"beside it and staying", beside, beside, {head}, false},
        {"over a face, going to another place over it", over, stillOver, {head}, false},
        {"over a face, going beside it onto another", over, beside, {head, {0, 140, 40, 40}}, false},
        {"no heads at all", over, beside, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Root::BubbleCanvas::MovesAtOnce(c.now, c.aligned, c.heads), c.atOnce);
    }
}

TEST(Bubble, HideAndShowDoNothingTwiceAndRemoveWhenClosed) {
    storytest::BubbleWorld w;
    Bubble* bubble = w.Show(nullptr, std::string("bye"));
    bubble->Hide();
    // No step runs between this reading and the comparison below, so any difference would come
    // from the repeated calls themselves.
    const float alpha = bubble->Alpha();
    bubble->Hide();
    // A closing bubble ignores a request to show as well. It finishes closing and has to be shown
    // anew through the canvas.
    bubble->ShowBubble();
    EXPECT_TRUE(bubble->IsHiding);
    EXPECT_EQ(bubble->Alpha(), alpha);
    // Long enough for the closing to end. Both flags are then down and the object is inactive,
    // which is the state in which the pool may hand it out.
    w.StepSeconds(0.4f);
    EXPECT_FALSE(bubble->IsActive);
    EXPECT_FALSE(bubble->IsHiding);
    EXPECT_FALSE(bubble->gameObject()->ActiveSelf());
    bubble->Hide();
    EXPECT_FALSE(bubble->IsHiding) << "an inactive bubble does not hide";
}

TEST(Bubble, AFlippedBubbleStaysFlippedThroughItsAnimations) {
    storytest::BubbleWorld w;
    Bubble* bubble = w.canvas->ShowBubble(nullptr, std::string("flip"), Kind::Simple, Tip::Simple, true, false, nullptr,
                                          {0, 0, 0}, true, false);
    // The opening animates the scale, so each frame is checked: one that wrote a positive
    // horizontal scale would mirror the text and the tip for a moment.
    for (int i = 0; i < 30; ++i) {
        w.Step();
        EXPECT_LT(bubble->BubbleRT()->LocalScale().x, 0) << "frame " << i;
    }
    // Closing scales the bubble too, and the sign has to survive down to the last frames.
    bubble->Hide();
    for (int i = 0; i < 10; ++i) {
        w.Step();
        EXPECT_LT(bubble->BubbleRT()->LocalScale().x, 0) << "closing, frame " << i;
    }
}

TEST(Bubble, ACheckoutBubbleReusedForAnOrderIsNoLongerOnTheCheckout) {
    storytest::BubbleWorld w;
    // The last argument marks a bubble of the checkout. Both shows use the same kind and tip so
    // that the second one gets the same object back.
    Bubble* bubble = w.canvas->ShowBubble(nullptr, std::string("pay"), Kind::Hearts, Tip::Simple, false, false, nullptr,
                                          {0, 0, 0}, true, true);
    EXPECT_TRUE(bubble->IsOnCheckout);
    bubble->Remove();
    Bubble* again = w.canvas->ShowBubble(nullptr, std::string("order"), Kind::Hearts, Tip::Simple, false, false, nullptr,
                                         {0, 0, 0}, true, false);
    EXPECT_EQ(again, bubble);
    // The mark is set anew on each show. If it were only ever switched on, a reused bubble would
    // carry it into the order.
    EXPECT_FALSE(again->IsOnCheckout);
}

TEST(Bubble, ThePausedAndResumedBubbleKeepsItsSubscriptions) {
    storytest::BubbleWorld w;
    Bubble* bubble = w.Show(nullptr, std::string("wait"), Kind::Hearts);
    bubble->SetMood(3);
    auto* hearts = dynamic_cast<Root::BubbleComponentHearts*>(bubble->KindComponent());
    ASSERT_NE(hearts, nullptr);
    // The hearts component listens to its bubble through one subscription. The counts below catch
    // both a lost one and a doubled one.
    EXPECT_EQ(hearts->SubscriptionCount(), 1u);
    // Pausing deactivates the bubble's object, and resuming activates it again. The component has
    // to come through that cycle with exactly one subscription.
    w.canvas->PauseBubbles();
    EXPECT_FALSE(bubble->gameObject()->ActiveSelf());
    w.canvas->ResumeBubbles();
    EXPECT_TRUE(bubble->gameObject()->ActiveSelf());
    EXPECT_EQ(hearts->SubscriptionCount(), 1u) << "subscribed again, once";
    // What the bubble raises still reaches the hearts.
    bubble->SetAlpha(0.25f);
    engine::GameObject* firstHeart = hearts->heartsLayoutRT->gameObject()->Child(0);
    EXPECT_FLOAT_EQ(firstHeart->Child(0)->GetComponent<engine::Image>()->color.a, 0.25f);
    // Deactivated, it hears nothing until its next show.
    bubble->Remove();
    // Removal drops the subscription. Reusing the bubble adds it again, so the count goes back to
    // 1 and does not grow with each reuse.
    EXPECT_EQ(hearts->SubscriptionCount(), 0u);
    Bubble* again = w.Show(nullptr, std::string("again"), Kind::Hearts);
    ASSERT_EQ(again, bubble);
    EXPECT_EQ(hearts->SubscriptionCount(), 1u);
}

TEST(BubbleCanvas, GamePausingPopupsPauseAtTheFirstOpeningAndResumeAtTheLastClosing) {
    storytest::BubbleWorld w;
    Bubble* bubble = w.Show(nullptr, std::string("hello"));
    std::vector<Root::Popup*> popups;
    for (int i = 0; i < 3; ++i) {
        auto* p = w.world.CreateObject("Popup" + std::to_string(i))->AddComponent<Root::Popup>();
        p->pauseGame = true;
        popups.push_back(p);
    }
    auto* quiet = w.world.CreateObject("Quiet")->AddComponent<Root::Popup>();
    quiet->pauseGame = false;
    w.canvas->OnPopupOpened(quiet);
    EXPECT_FALSE(w.canvas->BubblesPaused()) << "a popup that does not pause the game";
    // Each row is an order of closing. The popups open in the same order every round, so the
    // rounds show that which popup closes last doesn't matter, only how many are still open.
    const std::vector<std::vector<int>> orders = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
    for (const auto& order : orders) {
        for (Root::Popup* p : popups) {
            w.canvas->OnPopupOpened(p);
            // The first opening pauses the bubbles, and the second and third leave them paused. A
            // paused bubble is both inactive and fully transparent.
            EXPECT_TRUE(w.canvas->BubblesPaused());
            EXPECT_FALSE(bubble->gameObject()->ActiveSelf());
            EXPECT_EQ(bubble->Alpha(), 0);
        }
        for (size_t i = 0; i < order.size(); ++i) {
            w.canvas->OnPopupClosed(popups[static_cast<size_t>(order[i])]);
            // With three popups open, the first two closings leave the bubbles paused and the
            // third resumes them.
            EXPECT_EQ(w.canvas->BubblesPaused(), i + 1 < order.size()) << "closing " << i;
        }
        EXPECT_TRUE(bubble->gameObject()->ActiveSelf());
        EXPECT_EQ(bubble->Alpha(), 1);
    }
    // While a tutorial is up, popups neither pause nor resume the bubbles; they are counted.
    auto* tutorials = w.world.CreateObject("Tutorials")->AddComponent<Root::ROOT_TutorialManager>();
    // A local object that the manager only points to. The pointer is cleared further down, before
    // this object goes out of scope, and the world outlives it.
    Root::ROOT_Tutorial tutorial;
    tutorials->CurrentTutorial = &tutorial;
    ASSERT_TRUE(tutorials->IsTutorialActive());
    w.canvas->OnPopupOpened(popups[0]);
    EXPECT_FALSE(w.canvas->BubblesPaused());
    // The opening is counted although it paused nothing, so that the closing later on can be
    // matched with it.
    EXPECT_EQ(w.canvas->PauseGamePopupsOpened(), 1);
    tutorials->CurrentTutorial = nullptr;
    w.canvas->OnPopupOpened(popups[1]);
    // Pausing happens only when the count goes from 0 to 1. The popup opened during the tutorial
    // already made it 1, so this one makes it 2 and nothing is paused, although the tutorial is
    // over.
    EXPECT_FALSE(w.canvas->BubblesPaused()) << "the second popup open";
    w.canvas->OnPopupClosed(popups[1]);
    // The count returns to 0 through two closings, and the bubble, which was never paused this
    // time, is still active.
    w.canvas->OnPopupClosed(popups[0]);
    EXPECT_EQ(w.canvas->PauseGamePopupsOpened(), 0);
    EXPECT_TRUE(bubble->gameObject()->ActiveSelf());
}

TEST(BubbleCanvas, HidingAndDestroyingAllBubbles) {
    storytest::BubbleWorld w;
    Root::BubbleSpeaker* tom = w.Speaker("Tom", {-200, 0, 0});
    Bubble* spoken = w.Show(tom, std::string("one"));
    Bubble* free = w.Show(nullptr, std::string("two"));
    w.canvas->HideAllBubbles();
    // No step runs after the call, so hiding all bubbles takes effect without a closing animation
    // and also clears the speaker's link to its bubble.
    EXPECT_FALSE(spoken->IsActive);
    EXPECT_FALSE(free->IsActive);
    EXPECT_EQ(tom->bubble.Get(), nullptr);
    w.canvas->DestroyAllBubbles();
    // The list is emptied by the call itself, before the step that follows.
    EXPECT_TRUE(w.canvas->bubbles.empty());
    w.Step();
    // The two entries are the speaker and the empty one made by the show without a speaker. They
    // outlast their bubbles.
    EXPECT_EQ(w.canvas->bubbleSpekers.size(), 2u) << "speakers stay listed";
}

TEST(BubbleCanvas, ShownBubblesAreSpreadApartAndAClosingOneNoLongerPushes) {
    storytest::BubbleWorld w;
    Root::BubbleSpeaker* left = w.Speaker("Left", {0, 0, 0});
    // The speakers are only 20 apart, much less than the width of either text, so both bubbles
    // can't stand centred over their anchors.
    Root::BubbleSpeaker* right = w.Speaker("Right", {20, 0, 0});
    Bubble* a = w.Show(left, std::string("a wide first line"));
    Bubble* b = w.Show(right, std::string("another wide line"));
    const float ax = a->TargetLocalPosition().x, bx = b->TargetLocalPosition().x;
    // The right edge of the first may touch the left edge of the second. The 0.01 allows for
    // rounding.
    EXPECT_LE(ax + a->Size().x / 2, bx - b->Size().x / 2 + 0.01f) << "side by side";
    // A closing bubble is still drawn but is left out of the spreading, so the other returns to
    // its own anchor at x 20 with the next alignment.
    a->Hide();
    w.canvas->AlignBubbles(false);
    EXPECT_FLOAT_EQ(b->TargetLocalPosition().x, 20) << "back on its speaker";
    // Deferred alignment happens once at the end of the frame.
    w.canvas->AlignBubbles(true);
    EXPECT_TRUE(w.canvas->mustAlign);
    w.Step();
    EXPECT_FALSE(w.canvas->mustAlign);
}

TEST(BubbleCanvas, TutorialAnswersRunOnceThenAreForgotten) {
    storytest::BubbleWorld w;
    int yes = 0, no = 0;
    // The answers capture the counters by reference, so a repeated or wrong call would show up
    // directly in the numbers.
    w.canvas->ShowTutorialQuestion(std::string("Ready?"), [&] { ++yes; }, [&] { ++no; }, nullptr, Kind::TutorialQuestion);
    w.canvas->TutorialYes();
    w.canvas->TutorialYes();
    // One answer uses up both callbacks: after a yes, neither a second yes nor a late no may run
    // anything.
    w.canvas->TutorialNo();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    w.canvas->ShowTutorialQuestion(std::string("Again?"), [&] { ++yes; }, [&] { ++no; }, nullptr,
                                   Kind::TutorialQuestionNoTip);
    // The second question stores new callbacks, and this time no comes first. The totals of 1 and
    // 1 show that nothing was left over from the first question.
    w.canvas->TutorialNo();
    w.canvas->TutorialYes();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
}

TEST(Bubble, TheOpenCallbackWaitsRealTimeAndTheCanvasRefreshWaitsGameTime) {
    storytest::BubbleWorld w;
    // With the game clock at scale 0, whatever still happens during the steps runs on real time.
    w.world.GetTime().SetTimeScale(0);
    bool opened = false;
    Bubble* bubble = w.canvas->ShowTutorialBubble(nullptr, std::string("tip"), Kind::SimpleNoTip, [&] { opened = true; });
    // Stops 0.1 seconds before the show and align times have passed. The next 0.2 seconds go 0.1
    // past them, which pins the moment of the callback from both sides.
    w.StepSeconds(bubble->showTime + bubble->alignTime - 0.1f);
    EXPECT_FALSE(opened);
    w.StepSeconds(0.2f);
    EXPECT_TRUE(opened) << "the game clock is stopped, the callback still runs";

    const engine::Rect before = w.canvas->CanvasRect();
    engine::RenderSystem::Of(w.world).SetScreenSize({800, 400});
    w.canvas->OnScreenSizeChange();
    // A full second of real time isn't enough, because the refresh waits on the stopped game
    // clock. It runs soon after the clock starts again.
    w.StepSeconds(1);
    EXPECT_EQ(w.canvas->CanvasRect(), before) << "waits while the game clock is stopped";
    w.world.GetTime().SetTimeScale(1);
    w.StepSeconds(0.2f);
    EXPECT_EQ(w.canvas->CanvasRect().width, 800);
}

TEST(Bubble, FillMasksFollowTheMoodAndKeepTheirOpacity) {
    storytest::BubbleWorld w;
    Bubble* bubble = w.Show(nullptr, std::string("fill"), Kind::Fill);
    auto* fill = dynamic_cast<Root::ROOT_BubbleComponentFill*>(bubble->KindComponent());
    ASSERT_NE(fill, nullptr);
    EXPECT_TRUE(bubble->MasksEnabled());
    // The two masks get different opacities, so a fill color that overwrote them or copied one to
    // the other would be noticed.
    bubble->RectangularMaskImageI()->color.a = 0.3f;
    bubble->TipMaskImageRI()->color.a = 0.6f;
    // The color's own opacity of 0.5 is ignored: the masks take its red, green and blue and keep
    // 0.3 and 0.6.
    fill->SetFillColor({0.2f, 0.8f, 0.4f, 0.5f});
    EXPECT_EQ(bubble->RectangularMaskImageI()->color, (engine::Color{0.2f, 0.8f, 0.4f, 0.3f}));
    EXPECT_EQ(bubble->TipMaskImageRI()->color, (engine::Color{0.2f, 0.8f, 0.4f, 0.6f}));

    // Mood 0.25 fills half of the tip and none of the body. The tip's height is rounded with
    // halves going to even, and the body mask keeps its minimum of 11, or the body's height if
    // that is smaller.
    bubble->SetMood(0.25f);
    engine::RectTransform* tip = bubble->TipSimpleRT();
    engine::GameObject* tipMask = tip->gameObject()->Child(0);
    EXPECT_EQ(tipMask->GetRectTransform()->SizeDelta().y, std::nearbyint(0.5f * tip->SizeDelta().y));
    const float bodyHeight = bubble->RectangularRT()->Size().y;
    EXPECT_EQ(bubble->RectangularRT()->gameObject()->Find("BodyMask")->GetRectTransform()->SizeDelta().y,
              std::min(bodyHeight, 11.0f));
    // At the top mood both masks reach the full height of what they cover.
    bubble->SetMood(5);
    EXPECT_EQ(tipMask->GetRectTransform()->SizeDelta().y, tip->SizeDelta().y);
    EXPECT_EQ(bubble->RectangularRT()->gameObject()->Find("BodyMask")->GetRectTransform()->SizeDelta().y, bodyHeight);
}

TEST(BubbleHearts, TheMoodShowsWholeHeartsAndAFillingLastOne) {
    storytest::BubbleWorld w;
    Bubble* bubble = w.Show(nullptr, std::string("queue"), Kind::Hearts);
    auto* hearts = dynamic_cast<Root::BubbleComponentHearts*>(bubble->KindComponent());
    ASSERT_NE(hearts, nullptr);
    struct Case {
        float mood;
        int shown;
        float lastFill;
        bool shakes;
    };
    // The number of hearts is the mood rounded up, and the last one holds the remainder: 3.4 shows
    // 4 hearts with the last at 0.4. A whole mood such as 3 fills its last heart completely
    // instead of adding an empty one. The last heart shakes at 0.1 but not at 0.11, and with no
    // hearts nothing shakes.
    const std::vector<Case> cases = {
        {5, 5, 1, false}, {0, 0, 0, false},    {3.4f, 4, 0.4f, false}, {3, 3, 1, false},
        {0.1f, 1, 0.1f, true}, {0.11f, 1, 0.11f, false}, {0.08f, 1, 0.08f, true},
    };
    for (const Case& c : cases) {
        bubble->SetMood(c.mood);
        EXPECT_EQ(hearts->ShownHearts(), c.shown) << c.mood;
        int active = 0;
        // Counts the active heart objects apart from the reported number, so the two can't drift
        // apart unnoticed.
        for (const auto& child : hearts->heartsLayoutRT->gameObject()->Children()) active += child->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(active, c.shown) << c.mood;
        EXPECT_NEAR(hearts->LastHeartFill(), c.lastFill, 1e-4f) << c.mood;
        EXPECT_EQ(hearts->LastHeartShakes(), c.shakes) << c.mood;
    }
}

TEST(BubbleSpeaker, ItsPointIsItsChildItsCustomersTargetOrItself) {
    storytest::BubbleWorld w;
    Root::BubbleSpeaker* plain = w.Speaker("Plain", {10, 20, 0});
    EXPECT_FALSE(plain->HasBubblePointChild());
    EXPECT_EQ(plain->BubblePoint(), (engine::Vec3{10, 20, 0}));
    Root::BubbleSpeaker* raised = w.Speaker("Raised", {10, 20, 0}, 100);
    EXPECT_TRUE(raised->HasBubblePointChild());
    // Standing at y 20 with the child 100 above gives 120.
    EXPECT_EQ(raised->BubblePoint(), (engine::Vec3{10, 120, 0}));
    Root::BubbleSpeaker* seat = w.Speaker("Seat", {300, 0, 0}, 50);
    seat->tipPlace = Bubble::TipPlace::Left;
    auto* customer = raised->gameObject()->AddComponent<FakeCustomer>();
    customer->target = seat;
    // The customer's target comes before the speaker's own child: the point is the seat's own
    // bubble point, 0 + 50, and not the 120 from before.
    EXPECT_EQ(raised->BubblePoint(), (engine::Vec3{300, 50, 0})) << "a seated customer speaks from its place";
    Bubble* bubble = w.Show(raised, std::string("table!"));
    EXPECT_EQ(bubble->tipPlace, Bubble::TipPlace::Left) << "the tip place of the customer's target";

    // A moving speaker drags its bubble's anchor along every frame.
    Root::BubbleSpeaker* walker = w.Speaker("Walker", {0, 0, 0}, 30);
    Bubble* walking = w.Show(walker, std::string("on my way"));
    for (int i = 1; i <= 5; ++i) {
        walker->GetTransform().SetPosition({10 * static_cast<float>(i), 0, 0});
        // The anchor is read right after each step. A bubble that followed a frame late would be
        // 10 behind here.
        w.Step();
        EXPECT_FLOAT_EQ(walking->CharacterLocalPosition().x, 10 * static_cast<float>(i)) << "frame " << i;
        EXPECT_FLOAT_EQ(walking->CharacterLocalPosition().y, 30) << "frame " << i;
    }
    DebugMode debug;
    engine::LogCapture log;
    // Taking over no bubble is reported in the log and otherwise ignored. The speaker stays
    // usable, as the real takeover just below shows.
    plain->StealBubble(nullptr);
    EXPECT_TRUE(log.Contains("Bug #30596 bubble == null"));
    plain->StealBubble(bubble);
    // The bubble was shown for another speaker and now names this one as its owner.
    EXPECT_EQ(bubble->Speaker(), plain);
}

TEST(BubbleOrders, NextOrderMarkersCountTheOrdersStillToCome) {
    struct Case {
        const char* name;
        FakeCustomer::Action action;
        int ordersLeft;
        bool keyOnly, named;
        int max;
        float lastAlpha;
        int shown;
    };
    using A = FakeCustomer::Action;
    // While ordering, the current order has no marker, so 3 orders left show 2, and 9 left would
    // show 8 but are capped at the maximum of 3. A customer waiting only for its key gets one
    // more, so 3 left show 3. Other actions, and a customer named by the serving objective, show
    // none.
    const std::vector<Case> cases = {
        {"ordering, three left", A::Order, 3, false, false, 5, 0.2f, 2},
        {"ordering, one left", A::Order, 1, false, false, 5, 0.2f, 0},
        {"ordering, many left, capped", A::Order, 9, false, false, 3, 0.4f, 3},
        {"thinking", A::Think, 3, false, false, 5, 0.2f, 0},
        {"occupying, waiting for its key", A::Occupy, 3, true, false, 5, 0.2f, 3},
        // The key's extra marker on a full row would read past the opacity table.
        {"key on a full row", A::Occupy, 9, true, false, 3, 0.4f, 3},
        {"named by the serving objective", A::Order, 3, false, true, 5, 0.2f, 0},
        {"a maximum of one", A::Order, 4, false, false, 1, 0.4f, 1},
        {"a maximum of zero", A::Order, 4, false, false, 0, 0.4f, 0},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps markers made for one maximum from being reused in the
        // next.
        storytest::BubbleWorld w;
        Root::BubbleSpeaker* speaker = w.Speaker("Customer", {0, 0, 0});
        auto* customer = speaker->gameObject()->AddComponent<FakeCustomer>();
        customer->action = c.action;
        customer->ordersLeft = c.ordersLeft;
        customer->keyOnly = c.keyOnly;
        customer->named = c.named;
        // The bubble is taken from the pool by hand, because its maximum and last opacity have to
        // be in place before it is initialised and given a speaker, which the usual show does in
        // one go.
        Bubble* bubble = w.canvas->TakeBubbleFromPool(Kind::Hearts, Tip::Simple, false);
        bubble->maxNextOrderMarkers = c.max;
        bubble->alphaOfLastNextOrderMarker = c.lastAlpha;
        bubble->InitBubble(false);
        bubble->SetSprites(Icons({"heart_full.png"}));
        bubble->SetSpeaker(speaker);
        EXPECT_EQ(bubble->ShownNextOrderMarkers(), c.shown) << c.name;
        for (int m = 0; m < c.shown; ++m) {
            engine::RectTransform* marker = bubble->NextOrderMarkers()[static_cast<size_t>(m)].Get();
            ASSERT_NE(marker, nullptr) << c.name;
            // Each marker is shifted by 5 more than the one before it: 5, 10 and 15 for three
            // markers.
            const float shift = 5.0f * static_cast<float>(m + 1);
            EXPECT_EQ(marker->OffsetMin(), (Vec2{shift, shift})) << c.name << " #" << m;
            EXPECT_FLOAT_EQ(marker->GetGameObject().GetComponent<engine::Image>()->color.a,
                            bubble->nextOrdersMarkersAlphas[static_cast<size_t>(m)])
                << c.name << " #" << m;
            // Sibling order is the reverse of marker order. With three shown, the nearest marker
            // has index 2 and the farthest index 0, so the farther ones are drawn first and lie
            // behind the nearer ones.
            EXPECT_EQ(marker->GetGameObject().SiblingIndex(), c.shown - 1 - m) << "behind the body: " << c.name;
        }
        // No longer ordering: none, and the made ones are reused later.
        customer->action = A::Other;
        customer->keyOnly = false;
        bubble->ActivateNextOrdersMarkers();
        EXPECT_EQ(bubble->ShownNextOrderMarkers(), 0) << c.name;
    }
}

TEST(BubbleOrders, MoodComesFromTheCustomerAndFillBubblesOfQuickServiceReadTheirOwn) {
    storytest::BubbleWorld w;
    Root::BubbleSpeaker* speaker = w.Speaker("Customer", {0, 0, 0});
    auto* customer = speaker->gameObject()->AddComponent<FakeCustomer>();
    // The two values differ, so the result tells which one the bubble read.
    customer->satisfaction = 3.5f;
    customer->simpleService = 1.5f;
    Bubble* hearts = w.Show(speaker, Icons({"check.png"}), Kind::Hearts);
    hearts->UpdateMoodValue();
    EXPECT_EQ(hearts->Mood(), 3.5f);
    Bubble* fill = w.Show(speaker, Icons({"check.png"}), Kind::Fill);
    fill->UpdateMoodValue();
    // Showing this bubble took the place of the hearts bubble on the same speaker. The customer is
    // the same, and only the kind of bubble changes which value is read.
    EXPECT_EQ(fill->Mood(), 1.5f);
    customer->story = true;
    fill->UpdateMoodValue();
    // For a story customer the fill bubble goes back to the general satisfaction. The bubble asks
    // again on each update, so changing the customer is enough.
    EXPECT_EQ(fill->Mood(), 3.5f);
}

TEST(BubbleOrders, TickingAndReservingIcons) {
    storytest::BubbleWorld w;
    Bubble* bubble = w.Show(nullptr, Icons({"heart_full.png", "check.png", "heart_full.png"}), Kind::Hearts);
    w.StepSeconds(0.5f);  // opened
    // A copy of the list, since ticking removes entries from the bubble's own list. The indices 0,
    // 1 and 2 below keep meaning the icons as first shown.
    auto items = bubble->BubbleItems;
    ASSERT_EQ(items.size(), 3u);
    // Two items of one kind on their way claim two icons; a third finds none.
    EXPECT_EQ(bubble->GetBubbleItemBySprite(Icon("heart_full.png")), items[0].Get());
    EXPECT_EQ(bubble->GetBubbleItemBySprite(Icon("heart_full.png")), items[2].Get());
    EXPECT_EQ(bubble->GetBubbleItemBySprite(Icon("heart_full.png")), nullptr);
    // Gives up the claims, so the search starts again from the first icon. Claims only affect this
    // search and don't remove icons.
    bubble->RefreshTemporaryBusyItems();
    EXPECT_EQ(bubble->GetBubbleItemBySprite(Icon("heart_full.png")), items[0].Get());

    // The first heart was claimed by the search just above and is ticked all the same: a claim
    // does not hold back a tick.
    bubble->CheckItem(Icon("heart_full.png"));
    ASSERT_EQ(bubble->BubbleItems.size(), 2u);
    EXPECT_EQ(bubble->BubbleItems[0].Get(), items[1].Get()) << "the first one first";
    bubble->CheckItem(Icon("heart_full.png"));
    EXPECT_EQ(bubble->BubbleItems.size(), 1u);
    bubble->CheckItem(Icon("heart_full.png"));
    // The first of these two has no heart left to tick, and the second names a sprite that was
    // never in the bubble. Both leave the list alone.
    bubble->CheckItem(Icon("mind_round.png"));
    EXPECT_EQ(bubble->BubbleItems.size(), 1u) << "nothing left to tick";
    // Gives the fades time to finish. A ticked icon ends with its image transparent and its check
    // mark opaque, while the unticked one shows no check mark.
    w.StepSeconds(0.2f);
    EXPECT_EQ(items[0]->ItemImage()->color.a, 0);
    EXPECT_EQ(items[0]->CheckImage()->color.a, 1);
    EXPECT_EQ(items[2]->CheckImage()->color.a, 1);
    EXPECT_EQ(items[1]->CheckImage()->color.a, 0);

    // The index counts the icons as first shown. Index 0 still reaches the first heart, although
    // that one has been ticked and has left the bubble's list.
    bubble->ReplaceItemSprite(Icon("mind_round.png"), 0);
    EXPECT_EQ(items[0]->ItemImage()->sprite.texture, Icon("mind_round.png").texture);
    EXPECT_EQ(items[0]->ItemSprite(), Icon("heart_full.png")) << "the item keeps its sprite";
}

TEST(BubbleOrders, TheCrossFadeSwapsTheOpacitiesAtAnyFrameRate) {
    // The last frame time, 0.5, is longer than the 0.3 that the test waits, so the fade has to end
    // exactly at 0 and 1 even when a single frame overshoots it.
    for (float dt : {1.0f / 60.0f, 1.0f / 7.0f, 0.5f}) {
        storytest::BubbleWorld w;
        w.world.GetTime().SetTimeScale(0);  // real time
        Bubble* bubble = w.Show(nullptr, Icons({"check.png"}), Kind::Hearts);
        w.StepSeconds(0.5f);  // opened
        Root::BubbleItem* item = bubble->BubbleItems[0].Get();
        // Sets a known starting point, so the end values can come only from the fade.
        item->ItemImage()->color.a = 1;
        item->CheckImage()->color.a = 0;
        DebugMode debug;
        engine::LogCapture log;
        item->Check();
        w.StepSeconds(0.3f, dt);
        EXPECT_EQ(item->ItemImage()->color.a, 0) << dt;
        EXPECT_EQ(item->CheckImage()->color.a, 1) << dt;
        EXPECT_TRUE(log.Contains("LENGHT: ")) << dt;
    }
}

}  // namespace

namespace {

TEST(BubbleTips, PlacesAndKindsSetTheTipAndTheBody) {
    storytest::BubbleWorld w;
    struct Place {
        Bubble::TipPlace place;
        Vec2 tipPivot;
        float rotation;
        Vec2 groupPivot;
        Vec2 groupOffset;
    };
    // For the sideways places the tip is turned by 90 degrees either way, and the backgrounds are
    // pivoted on the side where the tip sits and moved 12.5 away from it. Below, the same 12.5
    // moves them up.
    const std::vector<Place> places = {
        {Bubble::TipPlace::Down, {0.5f, 0.5f}, 0, {0.5f, 0}, {0, 12.5f}},
        {Bubble::TipPlace::Right, {0.5f, 0}, 90, {1, 0.5f}, {-12.5f, 0}},
        {Bubble::TipPlace::Left, {0.5f, 0}, -90, {0, 0.5f}, {12.5f, 0}},
    };
    Bubble* bubble = w.Show(nullptr, std::string("tip"));
    for (const Place& p : places) {
        bubble->UpdateTipPlace(p.place);
        engine::RectTransform* tip = bubble->TipRT.Get();
        // The tip's anchor is the same for all three places. Only its pivot and rotation change.
        EXPECT_EQ(tip->AnchorMin(), (Vec2{0.5f, 0})) << static_cast<int>(p.place);
        EXPECT_EQ(tip->Pivot(), p.tipPivot) << static_cast<int>(p.place);
        EXPECT_FLOAT_EQ(tip->LocalRotation(), p.rotation) << static_cast<int>(p.place);
        EXPECT_EQ(bubble->BackgroundsRT()->Pivot(), p.groupPivot) << static_cast<int>(p.place);
        EXPECT_EQ(bubble->BackgroundsRT()->AnchoredPosition(), p.groupOffset) << static_cast<int>(p.place);
        EXPECT_EQ(bubble->tipPlace, p.place);
    }

    struct Slide {
        const char* name;
        Tip tip;
        Bubble::TipPlace place;
        float anchorX;
        float tipX;
        float scaleX;
    };
    // The bubble stands at x = 0; a = (width - 2 * 20) / 2 keeps the tip off the corners.
    const float a = (bubble->BubbleRT()->SizeDelta().x - 2 * bubble->mindTipMinMarginX) / 2;
    // Only tips below the bubble follow the anchor. At the sides the simple tip has a fixed offset
    // of 3, and the centred one stays at 0. The mind tip follows and is mirrored when the anchor
    // lies to the left.
    const std::vector<Slide> slides = {
        {"simple below, toward the anchor", Tip::Simple, Bubble::TipPlace::Down, 10, 10, 1},
        {"simple below, at most a", Tip::Simple, Bubble::TipPlace::Down, 900, a, 1},
        {"simple left", Tip::Simple, Bubble::TipPlace::Left, 10, -3, 1},
        {"simple right", Tip::Simple, Bubble::TipPlace::Right, 10, 3, 1},
        {"centred", Tip::SimpleCentered, Bubble::TipPlace::Down, 10, 0, 1},
        {"mind, right of the bubble", Tip::Mind, Bubble::TipPlace::Down, 10, 10, 1},
        {"mind, left of the bubble: mirrored", Tip::Mind, Bubble::TipPlace::Down, -10, -10, -1},
    };
    for (const Slide& s : slides) {
        // The kind is set first, then the place, then the positions, because the tip read
        // afterwards has to be the one that was placed and moved.
        bubble->SetTipType(s.tip);
        bubble->UpdateTipPlace(s.place);
        bubble->SetPositions({0, 0, 0}, {s.anchorX, 0, 0});
        engine::RectTransform* tip = bubble->TipRT.Get();
        EXPECT_FLOAT_EQ(tip->AnchoredPosition().x, s.tipX) << s.name;
        EXPECT_FLOAT_EQ(tip->LocalScale().x, s.scaleX) << s.name;
        // The part of the tip that overlaps the body is 12.5, so only the rest counts as tip
        // space. A tip 30 high would leave 17.5.
        EXPECT_FLOAT_EQ(bubble->margins.tipMarginY, tip->SizeDelta().y - 12.5f) << s.name;
    }
}

}  // namespace

namespace {

TEST(Bubble, ANewLanguageFontResizesTheShownBubble) {
    storytest::BubbleWorld w;
    auto& fonts = engine::FontLibrary::Of(engine::World::Current());
    Bubble* bubble = w.Show(nullptr, std::string("Hello there"));
    w.Step();
    const Vec2 before = bubble->TextRT()->SizeDelta();
    // Nothing is called on the bubble itself. It has to notice the change of font during the next
    // step and resize.
    fonts.SetDefaultFamily("DejaVuSansMono");
    w.Step();
    // Measures the same text again in the new font. The check that this differs from the old size
    // keeps the two below from passing on a bubble that never resized.
    const engine::RichTextFit fit = engine::FitRichText(bubble->TextT()->text, bubble->TextT()->Settings(), 300);
    EXPECT_NE(fit.size, before) << "the mono face measures otherwise";
    EXPECT_EQ(bubble->TextRT()->SizeDelta(), fit.size);
    EXPECT_EQ(bubble->Size(), Root::BubbleLayout::ForText(fit.size, bubble->margins, 0).bubble);
    fonts.SetDefaultFamily("");
}

}  // namespace

namespace {

TEST(BubbleCanvas, ClearingATimelineDestroysTheStoryBubbles) {
    storytest::BubbleWorld w;
    w.Show(w.Speaker("Mia", {0, 0, 0}), std::string("Bye"));
    // Makes sure there is something to destroy, so an empty list later is the work of the clear.
    ASSERT_EQ(w.canvas->bubbles.size(), 1u);
    auto* timeline = w.world.CreateObject("Timeline")->AddComponent<Root::ROOT_Timeline>();
    timeline->Clear();
    // The canvas's list is empty as soon as the call returns. The bubble objects are checked only
    // after a step, when they have left the canvas as well.
    EXPECT_TRUE(w.canvas->bubbles.empty());
    w.Step();
    EXPECT_EQ(w.canvasObject->ChildCount(), 0u);
}

}  // namespace
