/*
 * Follows a flying reward from its path to its landing. CalculatePath gives five points of an
 * arch, FlyWithSpeed moves the object along them and calls back on arrival, and the animation type
 * decides which landing plays on the object and on the currency counter. Further on, FlyItem of a
 * flying canvas makes the object from a template with settings chosen by type, and the shared
 * reward flight launches coins through the top canvas. Time passes only through Steps, at sixty
 * frames a second, so the frame counts below are durations: 12 steps are 0.2 s.
 */
#include <cmath>
#include <string>
#include <vector>

#include "RewardTestSupport.h"
#include "core/Extensions.h"
#include "core/IRewardFlight.h"
#include "core/Reach.h"
#include "core/Services.h"
#include "engine/anim/Tween.h"
#include "screens/ScreenComponents.h"
#include "ui/FlyingCanvasRewardFlight.h"

namespace {

using rewardtest::RewardFixture;
using Root::ROOT_FlyingObject;
using Anim = Root::ROOT_FlyingObject::FlyingAnimationType;
using engine::Vec3;

// Compares each axis within a thousandth, since path points and positions are computed floats.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// --- The arched path ---

struct PathCase {
    const char* name;
    Vec3 s, e;
    // The arch rises along x when true, along y otherwise; the other axis runs in even quarters
    // from start to end.
    bool peakInX;
    // The peak's centre may come no nearer to the edge than halfSize, so the image as a whole
    // stays inside: an edge of 110 and a half of 20 hold it at 90.
    float halfSize, edge;
    std::vector<Vec3> expected;
};

TEST(RewardFlightPath, FivePointsForEachPeakAndEdge) {
    // An infinite edge never limits the peak, which leaves the plain offset to be checked.
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<PathCase> cases = {
        // Peak above, start and end level: p1 and p3 at 75 % of the way up to the peak.
        {"level, above", {0, 0, 0}, {200, 0, 0}, false, 20, inf,
         {{0, 0, 0}, {50, 75, 0}, {100, 100, 0}, {150, 75, 0}, {200, 0, 0}}},
        // Peak above from the higher end; the other end climbs more.
        {"uneven, above", {0, 0, 0}, {100, 40, 0}, false, 0, inf,
         {{0, 0, 0}, {25, 105, 0}, {50, 140, 0}, {75, 115, 0}, {100, 40, 0}}},
        // The top edge holds the peak below it by half the image.
        {"top edge", {0, 0, 0}, {200, 0, 0}, false, 20, 110,
         {{0, 0, 0}, {50, 67.5f, 0}, {100, 90, 0}, {150, 67.5f, 0}, {200, 0, 0}}},
        // A coin with a side peak on a canvas whose right edge is at 250, 40 wide: min(300, 230).
        {"right edge", {0, 0, 0}, {200, 0, 0}, true, 20, 250,
         {{0, 0, 0}, {172.5f, 0, 0}, {230, 0, 0}, {222.5f, 0, 0}, {200, 0, 0}}},
        {"side, free", {0, 0, 0}, {0, 200, 0}, true, 20, inf,
         {{0, 0, 0}, {75, 50, 0}, {100, 100, 0}, {75, 150, 0}, {0, 200, 0}}},
        // Exactly at the edge counts as reaching it.
        {"edge touched", {0, 0, 0}, {0, 0, 0}, false, 10, 110,
         {{0, 0, 0}, {0, 75, 0}, {0, 100, 0}, {0, 75, 0}, {0, 0, 0}}},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The peak is 100 beyond the further of the two ends, then limited by the edge. For
        // "uneven, above" that is 40 + 100 = 140; the second point is 75 % of 140 = 105 and the
        // fourth 40 + 75 % of 100 = 115.
        const auto path = ROOT_FlyingObject::CalculatePath(c.s, c.e, c.peakInX, 100, c.halfSize, c.edge);
        // The loop runs over the path's points, so a new row must list as many expected points as
        // the path has.
        for (size_t i = 0; i < path.size(); ++i) ExpectNear(path[i], c.expected[i]);
    }
}

class RewardFlightTest : public RewardFixture {};

// The flight uses the UI manager's flying canvas for its edge and the image's size.
TEST_F(RewardFlightTest, ThePathKeepsThePulsingImageInsideTheCanvas) {
    FlyingCanvas({1000, 600});  // top edge at 300
    ROOT_FlyingObject* flyer = Flyer();
    flyer->SetParams(ROOT_FlyingObject::FadeType::None, true, {});
    flyer->itemMaxScale = 2;  // 40 high, pulsing to 80: half is 40
    flyer->FlyWithSpeed({0, 200, 0}, {100, 180, 0}, 1, {}, false, Anim::NONE);
    // The edge at 300 less the pulsed half of 40 gives 260. Half of the image at rest, 20, would
    // have allowed 280, where the grown image would stick out.
    EXPECT_FLOAT_EQ(flyer->path[2].y, 260);
    EXPECT_FLOAT_EQ(flyer->_newFlyingTime, 1);
}

// --- Flight and landing per animation type ---

struct LandingCase {
    const char* name;
    Anim type;
    // Whether the target handed to SetParams is the counter's position; the flight itself ends at
    // the same point in every case.
    bool toCounter;
    std::vector<std::string> states;  // landing states, in order
    // Whether the counter plays its own landing. It takes both the purchase type and the counter
    // as target: a restocker aimed at the counter leaves it still.
    bool counterLands;
};

TEST_F(RewardFlightTest, FliesThePathAndLandsAsItsTypeSays) {
    const std::vector<LandingCase> cases = {
        {"purchase on the counter", Anim::PURCHASE, true, {"Grow", "Shrink", "Hide"}, true},
        {"purchase elsewhere", Anim::PURCHASE, false, {"Grow", "Shrink", "Hide"}, false},
        {"restocker", Anim::RESTOCKER, true, {"LevelButtunUnlockerIndicatorControllerLanding"}, false},
        {"side objective", Anim::SIDE_OBJECTIVE, true, {}, false},
        {"none", Anim::NONE, true, {}, false},
    };
    for (const LandingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Root::ROOT_CurrencyCanvas* counter = CurrencyCanvas();
        engine::GameObject* layer = Rect("Layer", nullptr, {1000, 600});
        ROOT_FlyingObject* flyer = Flyer("flying_coin", layer);
        engine::Animator* animator = flyer->animator.Get();
        engine::Animator* counterAnimator = counter->_premiumCurrencyObjectAnimator.Get();
        // This target is not where the flight ends, which is {200, 50, 0} below. It only tells a
        // purchase whether it was meant for the counter.
        const Vec3 target = c.toCounter ? counter->GetPremiumCurrencyObjectPosition() : Vec3{-300, -200, 0};
        int arrivals = 0;
        Vec3 arrivedAt{};
        engine::GameObject* object = flyer->gameObject();
        flyer->SetParams(ROOT_FlyingObject::FadeType::None, false, target);
        // The position is read inside the callback because the object is destroyed after its
        // landing, so it could not be asked once the loop is over.
        flyer->FlyWithSpeed({-100, 0, 0}, {200, 50, 0}, 0.5f, [&] {
            ++arrivals;
            arrivedAt = object->GetTransform().LocalPosition();
        }, false, c.type);

        std::vector<std::string> seen;
        bool counterLanded = false;
        // The weak handle turns null when the object is destroyed. It ends the loop and guards the
        // animator, which goes with the object.
        engine::Weak<engine::GameObject> alive(object);
        float arrivalTime = -1;
        const float start = Now();
        // Sixty frames, one second, leave half a second after the 0.5 s flight for the landing
        // animations; an object that never goes fails the last check instead of looping on.
        for (int frame = 0; frame < 60 && alive.Get(); ++frame) {
            Steps(1);
            if (arrivals && arrivalTime < 0) arrivalTime = Now() - start;
            // Asked again after the step, since that very step may have destroyed the object.
            const std::string state = alive.Get() ? StateOf(animator) : std::string();
            // Keeps only changes of state and leaves out the flight's own "Fly", so a landing
            // state that lasts many frames is listed once.
            if (!state.empty() && state != "Fly" && (seen.empty() || seen.back() != state)) seen.push_back(state);
            counterLanded = counterLanded || StateOf(counterAnimator) == "currecies_DiamondsCounter";
        }
        EXPECT_EQ(seen, c.states);
        EXPECT_EQ(counterLanded, c.counterLands);
        EXPECT_EQ(arrivals, 1);
        EXPECT_NEAR(arrivedAt.x, 200, 1e-2f);
        EXPECT_NEAR(arrivedAt.y, 50, 1e-2f);
        // The arrival is noticed only after a whole step, hence the tolerance of two frames.
        EXPECT_NEAR(arrivalTime, 0.5f, 2.0f / 60);
        EXPECT_EQ(alive.Get(), nullptr) << "gone after its arrival";
        // Each case builds its own counter and layer; the old ones go first, with a frame stepped,
        // so that the next flight meets a single counter.
        world_->Destroy(layer);
        world_->Destroy(counter->gameObject());
        Steps(1);
    }
}

// The target and the counter's position both come out of transforms: a flight meant for the
// counter lands on it though the two differ in the last digits.
TEST_F(RewardFlightTest, APurchaseLandsOnTheCounterByDistance) {
    struct Case {
        // Added to the counter's position to make the target. About 0.002 away still counts as the
        // counter, 0.5 does not, and a gap in z alone counts as distance too.
        Vec3 offset;
        bool lands;
    };
    for (const Case& c : std::vector<Case>{{{0, 0, 0}, true}, {{0.001f, -0.002f, 0}, true}, {{0.5f, 0, 0}, false},
                                           {{0, 0, 3}, false}}) {
        // The sum serves only as a label; it differs for each row: 0, -0.001, 0.5 and 3.
        SCOPED_TRACE(c.offset.x + c.offset.y + c.offset.z);
        // A counter under a scaled and moved parent: its world position is a computed float.
        Root::ROOT_CurrencyCanvas* counter = CurrencyCanvas({123.456f, 78.9f, 0});
        counter->gameObject()->GetTransform().SetLocalScale({0.37f, 0.37f, 1});
        counter->gameObject()->GetTransform().SetPosition({10.1f, -3.3f, 0});
        ROOT_FlyingObject* flyer = Flyer();
        flyer->SetParams(ROOT_FlyingObject::FadeType::None, false,
                         counter->GetPremiumCurrencyObjectPosition() + c.offset);
        flyer->FlyWithSpeed({0, 0, 0}, {10, 10, 0}, 0.2f, {}, false, Anim::PURCHASE);
        bool landed = false;
        // The flight takes 12 of these 30 frames, and the rest give the landing time to reach the
        // counter. The result is latched because the counter may leave that state again before the
        // loop ends.
        for (int i = 0; i < 30; ++i) {
            Steps(1);
            landed = landed || StateOf(counter->_premiumCurrencyObjectAnimator.Get()) == "currecies_DiamondsCounter";
        }
        EXPECT_EQ(landed, c.lands);
        world_->Destroy(counter->gameObject());
        Steps(1);
    }
}

TEST_F(RewardFlightTest, TheCounterLandingIsNotRestartedWhilePlaying) {
    Root::ROOT_CurrencyCanvas* counter = CurrencyCanvas();
    engine::Animator* animator = counter->_premiumCurrencyObjectAnimator.Get();
    counter->AnimateFlyingObjects(Root::PriceCurrency::Premium);
    Steps(6);
    const float played = animator->GetCurrentStateInfo(0).normalizedTime;
    // Some of the animation must have played, or the comparison after the second call would hold
    // even for a restart.
    ASSERT_GT(played, 0);
    counter->AnimateFlyingObjects(Root::PriceCurrency::Premium);
    // No frame is stepped between the two calls, so a restart would show here as a time back at
    // zero.
    EXPECT_GE(animator->GetCurrentStateInfo(0).normalizedTime, played);
    // Another currency neither starts nor stops the premium counter's animation.
    counter->AnimateFlyingObjects(Root::PriceCurrency::Crown);
    EXPECT_EQ(StateOf(animator), "currecies_DiamondsCounter");
}

// Waits that close a screen, and every flight, run in real time; sprite cycling follows
// game time.
TEST_F(RewardFlightTest, FliesInRealTimeWhileTheSpriteCycleFollowsGameTime) {
    ROOT_FlyingObject* flyer = Flyer();
    flyer->itemLoopTime = 0.1f;
    flyer->SetSprites({engine::Sprite{"art/ui/skins/star_gold.png"}, engine::Sprite{"art/ui/skins/dot.png"}});
    // With game time stopped, whatever still moves runs on real time.
    world_->GetTime().SetTimeScale(0);
    int arrivals = 0;
    flyer->FlyWithSpeed({0, 0, 0}, {50, 0, 0}, 0.3f, [&] { ++arrivals; }, false, Anim::NONE);
    Steps(12);  // 0.2 s: two loops of the sprites in game time, had it run
    EXPECT_EQ(flyer->spriteIndex, 0);
    // Together with the 12 frames before, this is 0.5 s of real time, enough for the 0.3 s flight
    // to arrive.
    Steps(18);
    EXPECT_EQ(arrivals, 1);

    world_->GetTime().SetTimeScale(1);
    ROOT_FlyingObject* cycling = Flyer();
    cycling->itemLoopTime = 0.1f;
    cycling->SetSprites({engine::Sprite{"art/ui/skins/star_gold.png"}, engine::Sprite{"art/ui/skins/dot.png"}});
    // The one-second flight outlasts the check, so the object is still there to be read.
    cycling->FlyWithSpeed({0, 0, 0}, {50, 0, 0}, 1, {}, false, Anim::NONE);
    // Two sprites share a loop of 0.1 s, 0.05 s each; four frames are about 0.067 s, inside the
    // second one's turn.
    Steps(4);  // past half the loop: the second sprite
    EXPECT_EQ(cycling->spriteIndex, 1);
    EXPECT_EQ(cycling->_image->sprite.texture, "art/ui/skins/dot.png");
}

TEST_F(RewardFlightTest, FadesChangeOnlyTheAlpha) {
    using Fade = ROOT_FlyingObject::FadeType;
    struct Case {
        Fade fade;
        float at10, at50, at98;  // the alpha expected at these percentages of a one-second flight
    };
    for (const Case& c : std::vector<Case>{{Fade::None, 1, 1, 1}, {Fade::FadeIn, 1, 1, 1}, {Fade::FadeOut, 1, 1, 0.2f}}) {
        SCOPED_TRACE(static_cast<int>(c.fade));
        ROOT_FlyingObject* flyer = Flyer();
        engine::Image* image = flyer->_image.Get();
        // The alpha starts at 0.5 so that the 0 or 1 expected after the launch can only have been
        // set by it; the three unequal colours would show a fade that touches them.
        image->color = {0.2f, 0.4f, 0.6f, 0.5f};
        flyer->SetParams(c.fade, false, {});
        flyer->FlyWithSpeed({0, 0, 0}, {50, 0, 0}, 1, {}, false, Anim::NONE);
        EXPECT_FLOAT_EQ(image->color.a, c.fade == Fade::FadeIn ? 0 : 1) << "at the start";
        // Seven frames are about 0.117 s, by which time a fade in has reached full alpha.
        Steps(7);
        EXPECT_NEAR(image->color.a, c.at10, 0.02f);
        // Thirty frames in all, half way: no fade is at work here, and a fade out has not begun.
        Steps(23);
        EXPECT_NEAR(image->color.a, c.at50, 0.02f);
        Steps(29);  // 0.983 s
        // A fade out is steep this close to the end, so the tolerance is wide: anything from 0 to
        // 0.4 passes for it, while the other two must still be at 0.8 or more.
        EXPECT_NEAR(image->color.a, c.at98, 0.2f);
        EXPECT_FLOAT_EQ(image->color.r, 0.2f);
        EXPECT_FLOAT_EQ(image->color.g, 0.4f);
        EXPECT_FLOAT_EQ(image->color.b, 0.6f);
        // Carries the flight past its full second, so it is over before the next case launches its
        // own.
        Steps(10);
    }
}

// --- Launching from a canvas ---

struct TypeCase {
    Root::FlyingObjectType type;
    float flyingTime, itemMaxScale, itemLoopTime;
};

TEST_F(RewardFlightTest, EachTypeFliesWithItsOwnSettings) {
    Root::ROOT_FlyingCanvas* canvas = FlyingCanvas();
    // The template brings a flight time of 0.7, which only the star keeps; item and coin replace
    // it. A type outside the enum's named values gets the item's scale and loop time with a flight
    // time of 10.
    const std::vector<TypeCase> cases = {
        {Root::FlyingObjectType::Item, 0.5f, 1.2f, 5},
        {Root::FlyingObjectType::Coin, 1, 2, 0.25f},
        {Root::FlyingObjectType::Star, 0.7f, 1, 0.25f},  // the template's own flight time
        {static_cast<Root::FlyingObjectType>(9), 10, 1.2f, 5},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        engine::GameObject* tmpl = FlyingTemplate("", 0.7f);
        ROOT_FlyingObject* flyer = canvas->FlyItem(tmpl, c.type, {0, 0, 0}, {10, 10, 0}, {});
        ASSERT_NE(flyer, nullptr);
        EXPECT_EQ(flyer->gameObject()->Parent(), canvas->gameObject());
        EXPECT_TRUE(flyer->gameObject()->ActiveSelf());
        EXPECT_FLOAT_EQ(flyer->flyingTime, c.flyingTime);
        // The time in use equals the setting at once, as these flights start without waiting for
        // an appear animation.
        EXPECT_FLOAT_EQ(flyer->_newFlyingTime, c.flyingTime);
        EXPECT_FLOAT_EQ(flyer->itemMaxScale, c.itemMaxScale);
        EXPECT_FLOAT_EQ(flyer->itemLoopTime, c.itemLoopTime);
        // Peak offset and fade time are the same whatever the type.
        EXPECT_FLOAT_EQ(flyer->peakOffset, 100);
        EXPECT_FLOAT_EQ(flyer->fadeTime, 0.1f);
        EXPECT_EQ(flyer->flyingObjectType, c.type);
    }
}

TEST_F(RewardFlightTest, AStarWaitsForItsAppearAnimationUnlessGivenATime) {
    Root::ROOT_FlyingCanvas* canvas = FlyingCanvas();
    engine::GameObject* star = FlyingTemplate("flying_star", 0.4f);
    ROOT_FlyingObject* waiting = canvas->FlyItem(star, Root::FlyingObjectType::Star, {0, 0, 0}, {10, 0, 0}, {});
    ASSERT_NE(waiting, nullptr);
    // The object exists already, but no tween runs on it, and its time in use stays 0 until the
    // appear animation has ended.
    EXPECT_EQ(engine::Tween::Count(waiting->gameObject()), 0) << "not moving yet";
    EXPECT_FLOAT_EQ(waiting->_newFlyingTime, 0);
    // 24 frames are 0.4 s, past the 0.3 s animation; only then does the flight start, with the
    // template's 0.4 s.
    Steps(24);  // the 0.3 s appear animation ends in OnAppearAnimationFinish
    EXPECT_GT(engine::Tween::Count(waiting->gameObject()), 0);
    EXPECT_FLOAT_EQ(waiting->_newFlyingTime, 0.4f);

    // The last argument, 0.5, is a flight time. It takes the place of the template's 0.4 and makes
    // the star leave at once, without the wait.
    ROOT_FlyingObject* atOnce = canvas->FlyItem(star, Root::FlyingObjectType::Star, {0, 0, 0}, {10, 0, 0}, {}, {},
                                                ROOT_FlyingObject::FadeType::None, false, false, true, {0, 0}, 0.5f);
    ASSERT_NE(atOnce, nullptr);
    EXPECT_GT(engine::Tween::Count(atOnce->gameObject()), 0);
    EXPECT_FLOAT_EQ(atOnce->_newFlyingTime, 0.5f);
}

TEST_F(RewardFlightTest, SpritesOfTheArgumentReplaceTheTemplatesOwn) {
    Root::ROOT_FlyingCanvas* canvas = FlyingCanvas();
    engine::GameObject* tmpl = FlyingTemplate("");
    const engine::Sprite own{"art/ui/skins/dot.png"};
    const engine::Sprite coin{"art/ui/skins/star_gold.png"};
    // The template needs a sprite of its own, so that keeping it can be told from having none.
    tmpl->GetComponent<ROOT_FlyingObject>()->sprites = {own};
    struct Case {
        const char* name;
        // Holds nothing, one sprite or a list of them. An empty list counts as nothing, so the
        // template's sprites stay.
        Root::ROOT_FlyingCanvas::FlyArg arg;
        std::vector<engine::Sprite> expected;
        bool shown;  // the image shows the first given sprite at the given size
    };
    const std::vector<Case> cases = {
        {"none", {}, {own}, false},
        {"one sprite", coin, {coin}, true},
        {"a list", std::vector<engine::Sprite>{coin, own}, {coin, own}, true},
        {"an empty list", std::vector<engine::Sprite>{}, {own}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ROOT_FlyingObject* flyer = canvas->FlyItem(tmpl, Root::FlyingObjectType::Item, {0, 0, 0}, {1, 1, 0}, c.arg, {},
                                                   ROOT_FlyingObject::FadeType::None, false, false, true, {64, 32});
        ASSERT_NE(flyer, nullptr);
        EXPECT_EQ(flyer->sprites, c.expected);
        // Without a given sprite only the kept list is checked, not the image or its size.
        if (!c.shown) continue;
        // Both rows that get this far start with the coin, the sprite the image has to show first.
        EXPECT_EQ(flyer->_image->sprite, coin);
        EXPECT_TRUE(flyer->_image->Enabled());
        EXPECT_EQ(flyer->_image->gameObject()->GetRectTransform()->SizeDelta(), (engine::Vec2{64, 32}));
    }
}

TEST_F(RewardFlightTest, ATemplateWithoutAFlyingObjectIsNotFlown) {
    Root::ROOT_FlyingCanvas* canvas = FlyingCanvas();
    engine::GameObject* plain = Rect("Plain", nullptr, {10, 10}, false);
    EXPECT_EQ(canvas->FlyItem(plain, Root::FlyingObjectType::Coin, {}, {}, {}), nullptr);
    EXPECT_EQ(canvas->FlyItem(nullptr, Root::FlyingObjectType::Coin, {}, {}, {}), nullptr);
    // Neither refused launch leaves a copy behind under the canvas.
    EXPECT_EQ(canvas->gameObject()->ChildCount(), 0u);
}

TEST_F(RewardFlightTest, LoadingNewContentEndsTheFlightsOfTheLowerCanvasOnly) {
    Root::ROOT_FlyingCanvas* lower = FlyingCanvas();
    Root::ROOT_FlyingCanvas* top = FlyingCanvas({1000, 600}, true);
    engine::GameObject* tmpl = FlyingTemplate("");
    lower->FlyItem(tmpl, Root::FlyingObjectType::Item, {}, {10, 0, 0}, {});
    top->FlyItem(tmpl, Root::FlyingObjectType::Item, {}, {10, 0, 0}, {});
    ui_->Clear();
    // An item flies for 0.5 s, so after a single frame an empty lower canvas is the work of Clear
    // and not of an arrival; the top canvas still has its flight.
    Steps(1);
    EXPECT_EQ(lower->gameObject()->ChildCount(), 0u);
    EXPECT_EQ(top->gameObject()->ChildCount(), 1u);
}

// --- The shared reward flight ---

class RecordingFlight : public Root::IRewardFlight {
public:
    explicit RecordingFlight(engine::World& world) : world_(world) {}
    // Flies nothing and never calls the arrival callback: it notes the real time of the call and
    // reports success, so the launches can be timed apart from any canvas.
    bool FlyRewardOnTop(engine::GameObject*, Vec3, Vec3, std::function<void()>, const engine::Sprite&, bool,
                        Root::FlyingFadeType) override {
        launches.push_back(static_cast<float>(world_.GetTime().RealTime()));
        return true;
    }
    std::vector<float> launches;

private:
    engine::World& world_;
};

TEST_F(RewardFlightTest, TheSharedRewardFlightLaunchesOneCoinPerRewardWithARealTimeGap) {
    RecordingFlight flight(*world_);
    Root::Provide<Root::IRewardFlight>(&flight);
    // An empty component, there only because a routine is started on one.
    struct Host : engine::Component {};
    auto* host = world_->CreateObject("Host")->AddComponent<Host>();
    // Zero and negative counts must launch nothing; the 30 frames are 0.5 s, longer than two gaps
    // of 0.2 s, so a late launch would be caught as well.
    for (int count : {0, -2}) {
        host->StartRoutine(Root::Extensions::PlayRewardAnimation(nullptr, count, 0.2f, {}, {}, {}, {}, true,
                                                                  Root::FlyingFadeType::None));
        Steps(30);
        EXPECT_TRUE(flight.launches.empty()) << count;
    }
    // Game time stands still, so a gap counted in it would never end and only the first coin could
    // leave.
    world_->GetTime().SetTimeScale(0);
    const float start = Now();
    host->StartRoutine(Root::Extensions::PlayRewardAnimation(nullptr, 3, 0.2f, {}, {}, {}, {}, true,
                                                              Root::FlyingFadeType::None));
    Steps(60);
    ASSERT_EQ(flight.launches.size(), 3u);
    // The launches are due at 0, 0.2 and 0.4 s, each within a frame and a half, as the routine can
    // go on only at a step.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(flight.launches[i] - start, 0.2f * static_cast<float>(i), 1.5f / 60);
}

// The reward flight that registering provides is kept by the world: a later world gets its own.
TEST_F(RewardFlightTest, EachWorldIsProvidedARewardFlightOfItsOwn) {
    Root::RegisterRewardComponents();
    Root::IRewardFlight* mine = Root::Reach<Root::IRewardFlight>();
    ASSERT_NE(mine, nullptr);
    {
        // Services are looked up in the newest world: while this one lives the first world's
        // flight can't be reached, and the end of the block brings it back.
        engine::World other;
        EXPECT_EQ(Root::Reach<Root::IRewardFlight>(), nullptr);
        Root::RegisterRewardComponents();
        EXPECT_NE(Root::Reach<Root::IRewardFlight>(), nullptr);
        EXPECT_NE(Root::Reach<Root::IRewardFlight>(), mine);
    }
    EXPECT_EQ(Root::Reach<Root::IRewardFlight>(), mine);
}

TEST_F(RewardFlightTest, TheSharedRewardFlightFliesACoinWithASidePeakAndThePurchaseLanding) {
    Root::FlyingCanvasRewardFlight flight;
    engine::GameObject* tmpl = FlyingTemplate("");
    // Asked before a top canvas exists; the launch is refused with false, so the canvas must not
    // be made earlier in this test.
    EXPECT_FALSE(flight.FlyRewardOnTop(tmpl, {}, {}, {}, {}, true, Root::FlyingFadeType::FadeOut)) << "no top canvas";
    Root::ROOT_FlyingCanvas* top = FlyingCanvas({1000, 600}, true);
    ASSERT_TRUE(flight.FlyRewardOnTop(tmpl, {}, {5, 5, 0}, {}, engine::Sprite{"art/ui/skins/dot.png"}, true,
                                      Root::FlyingFadeType::FadeOut));
    ASSERT_EQ(top->gameObject()->ChildCount(), 1u);
    // The copy is the canvas's only child, which makes it the coin just launched.
    auto* flyer = top->gameObject()->Child(0)->GetComponent<ROOT_FlyingObject>();
    EXPECT_EQ(flyer->flyingObjectType, Root::FlyingObjectType::Coin);
    EXPECT_EQ(flyer->_flyingAnimationType, Anim::PURCHASE);
    EXPECT_TRUE(flyer->_peakInX);
    EXPECT_FALSE(flyer->scale);
    EXPECT_EQ(flyer->fade, ROOT_FlyingObject::FadeType::FadeOut);
    // The coin type's own flight time, not the template's.
    EXPECT_FLOAT_EQ(flyer->_newFlyingTime, 1);
    EXPECT_EQ(flyer->sprites.size(), 1u);
}

}  // namespace
