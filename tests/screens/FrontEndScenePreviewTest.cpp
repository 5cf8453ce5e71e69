// The scene preview gallery: slots made once, each half's looks per watched state, the
// miniatures, and the skip flags a click leaves for the replay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "screens/FrontEndFixture.h"
#include "screens/IntroScenePreviewSlot.h"
#include "screens/OutroScenePreviewSlot.h"
#include "screens/ScenePreviewPopup.h"
#include "screens/ScenePreviewRectScroller.h"
#include "screens/ScenePreviewSlot.h"
#include "ui/SelectableButton.h"

namespace {

using Root::ScenePreviewSlot;
using Skips = Root::ILevelLauncher::Skips;

// Miniatures handed over by the test instead of the content bundle.
class TestPreviewPopup : public Root::ScenePreviewPopup {
public:
    // Filled by the fixture; a test can change it before opening to decide which pictures the
    // popup finds.
    std::vector<engine::Sprite> available;
    // Counts calls of ReleaseMiniatures, so a test can tell that closing gave the pictures back
    // exactly once.
    int releases = 0;

protected:
    // Stands in for the loading step by copying the prepared list. The co_return makes it a
    // coroutine, as the return type requires, and with no co_await in it the copy and the end
    // happen in one go.
    engine::Routine LoadMiniatures() override {
        sceneMiniatures = available;
        co_return;
    }
    // Only counts and leaves sceneMiniatures alone, so a list found empty after Close was emptied
    // by the popup itself.
    void ReleaseMiniatures() override { ++releases; }
};

// Sets nothing but the texture path, for example "Intro" gives "art/miniatures/Intro.png". Two
// sprites made from the same name compare equal, which lets the tests build the expected picture
// again instead of keeping the first one.
engine::Sprite Miniature(const std::string& name) {
    engine::Sprite s;
    s.texture = "art/miniatures/" + name + ".png";
    return s;
}

// Builds a working gallery by hand: popup, scroller, scroll view, the three slot templates and the
// two arrows, over two levels and one profile. Tests change the profile or the app first, then
// call OpenAndSettle and read the slots, because a slot takes its looks from the state found at
// opening.
class ScenePreview : public frontend_test::FrontEndFixture {
protected:
    void SetUp() override {
        FrontEndFixture::SetUp();
        lang->Translations({{"level", "Level"}, {"intro", "intro"}, {"outro", "outro"}, {"mysteryLocation", "Mystery"},
                            {"prologue", "Prologue"}, {"epilogue", "Epilogue"}});
        popup_ = AddPopup<TestPreviewPopup>("ScenePreviewPopup");
        engine::GameObject* object = &popup_->GetGameObject();
        object->AddComponent<engine::RectTransform>();
        scroller_ = object->AddComponent<Root::ScenePreviewRectScroller>();
        engine::GameObject* view = Object("View", object);
        view->AddComponent<engine::RectTransform>();
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        engine::GameObject* content = Object("Content", view);
        scroll->content.Reset(content->AddComponent<engine::RectTransform>());
        scroller_->_containerRect.Reset(view->GetRectTransform());
        engine::GameObject* templates = Object("Templates", object, false);
        // The popup takes the template's object, not its slot component, so MakeSlot returns a
        // GameObject reference. The template's slot class decides what kind of slot its copies
        // are, which is how the prologue and epilogue get their own behaviour.
        popup_->slotTemplate.Reset(&MakeSlot<ScenePreviewSlot>(templates, "LevelSlot"));
        popup_->introSlotTemplate.Reset(&MakeSlot<Root::IntroScenePreviewSlot>(templates, "PrologueSlot"));
        popup_->outroSlotTemplate.Reset(&MakeSlot<Root::OutroScenePreviewSlot>(templates, "EpilogueSlot"));
        popup_->scrollLeftButton.Reset(AddButton(object, "ScrollLeftButton"));
        popup_->scrollRightButton.Reset(AddButton(object, "ScrollRightButton"));
        // The list is uneven on purpose of the lookup test: "1_1_outro" is spelled in lower case,
        // and level 1_2 has an intro picture but no outro picture. Adding one for 1_2 would break
        // the check that its outro button is hidden.
        popup_->available = {Miniature("Intro"), Miniature("Outro"), Miniature("1_1_Intro"), Miniature("1_1_outro"), Miniature("1_2_Intro")};
        UseLevels(2);
        UseProfile("Mia");
        world.Step(0.02f);
        // Init comes last, once the templates, buttons and scroll view it may need are all wired.
        popup_->Init();
    }
    // Makes one slot with two complete halves, whatever the slot class. The prologue and epilogue
    // need the second half too, since the tests look at the prologue's outro button. The child
    // objects are named by side and part, such as "introLock" or "outroTitleMl".
    template <class Slot>
    engine::GameObject& MakeSlot(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* object = Object(name, parent);
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<Root::SelectableButton>();
        Slot* slot = object->AddComponent<Slot>();
        for (const char* side : {"intro", "outro"}) {
            const std::string s = side;
            engine::GameObject* half = Object(s + "Button", object);
            half->AddComponent<engine::Image>();
            engine::Button* button = half->AddComponent<Root::Button>();
            // Both helpers capture the current side and half by reference, so they are valid only
            // within this pass of the loop.
            auto image = [&](const std::string& n) { return Object(s + n, half)->AddComponent<engine::Image>(); };
            auto text = [&](const std::string& n) { return AddText(half, s + n); };
            if (s == "intro") {
                slot->introButton.Reset(button);
                slot->introCurtainTm.Reset(image("CurtainTm"));
                slot->introCurtainMl.Reset(image("CurtainMl"));
                slot->introLockIcon.Reset(image("Lock"));
                slot->introMovieIcon.Reset(image("Movie"));
                slot->introWatchedIcon.Reset(image("Watched"));
                slot->introTitle.Reset(text("Title"));
                slot->introTitleMl.Reset(text("TitleMl"));
                slot->introNumberMl.Reset(text("NumberMl"));
            } else {
                slot->outroButton.Reset(button);
                slot->outroCurtainTm.Reset(image("CurtainTm"));
                slot->outroCurtainMl.Reset(image("CurtainMl"));
                slot->outroLockIcon.Reset(image("Lock"));
                slot->outroMovieIcon.Reset(image("Movie"));
                slot->outroWatchedIcon.Reset(image("Watched"));
                slot->outroTitle.Reset(text("Title"));
                slot->outroTitleMl.Reset(text("TitleMl"));
                slot->outroNumberMl.Reset(text("NumberMl"));
            }
        }
        return *object;
    }
    // Writes the watched states a slot reads: 0 is not seen, 1 is skipped and 2 is watched. The
    // level is unlocked in each case, so the looks depend on the watched value alone. A failed
    // ASSERT_NE ends this helper but not the test that called it.
    void SetLevel(const std::string& id, int intro, int outro) {
        Root::ROOT_LevelData* record = profile->GetLevelData(id);
        ASSERT_NE(record, nullptr) << id;
        record->unlocked = true;
        record->introWatched = intro;
        record->outroWatched = outro;
    }
    // The miniatures come from a routine, so the slots are read only after the world has been
    // stepped following Open.
    void OpenAndSettle() {
        popup_->Open();
        world.Step(0.02f);
        world.Step(0.02f);
    }
    // Uses at(), so a wrong index throws instead of reading past the list. Index 0 is the prologue
    // only while app->gameIntro is on; without it the levels start at 0.
    ScenePreviewSlot* Slot(size_t index) const { return popup_->Slots().at(index).Get(); }

    TestPreviewPopup* popup_ = nullptr;
    Root::ScenePreviewRectScroller* scroller_ = nullptr;
};

TEST_F(ScenePreview, SlotsAreMadeOnceAndRefreshedOnEveryOpening) {
    OpenAndSettle();
    // Four slots are the prologue, levels 1_1 and 1_2, and the epilogue, in that order.
    ASSERT_EQ(popup_->Slots().size(), 4u);
    EXPECT_NE(dynamic_cast<Root::IntroScenePreviewSlot*>(Slot(0)), nullptr);
    EXPECT_EQ(Slot(1)->LevelName(), "1_1");
    EXPECT_EQ(Slot(2)->LevelName(), "1_2");
    EXPECT_NE(dynamic_cast<Root::OutroScenePreviewSlot*>(Slot(3)), nullptr);
    EXPECT_EQ(popup_->GetSlotByLevel("1_2"), Slot(2));
    // A level without a slot gives a null pointer, so callers have to check the result.
    EXPECT_EQ(popup_->GetSlotByLevel("9_9"), nullptr);
    EXPECT_FALSE(popup_->sceneMiniatures.empty());
    popup_->Close();
    EXPECT_TRUE(popup_->sceneMiniatures.empty());
    EXPECT_EQ(popup_->releases, 1);
    // The state changes between two openings. The watched icon checked below can then only come
    // from refreshing a slot that already exists, not from its first setup.
    SetLevel("1_1", 2, 0);
    OpenAndSettle();
    // Still 4; slots made again on the second opening would give 8.
    EXPECT_EQ(popup_->Slots().size(), 4u);
    // The arrows are children of the popup's own object and must not be moved or lost when it is
    // opened again.
    EXPECT_EQ(popup_->scrollLeftButton->GetGameObject().Parent(), &popup_->GetGameObject());
    EXPECT_TRUE(Slot(1)->introWatchedIcon->Enabled());
}

TEST_F(ScenePreview, WithoutGameCutscenesThereIsNoPrologueOrEpilogue) {
    // Both flags are set before the first opening, because the slots are made once and kept from
    // then on.
    app->gameIntro = false;
    app->gameOutro = false;
    OpenAndSettle();
    ASSERT_EQ(popup_->Slots().size(), 2u);
    EXPECT_EQ(Slot(0)->LevelName(), "1_1");
}

TEST_F(ScenePreview, EachHalfShowsItsWatchedState) {
    struct Case {
        const char* label;
        int watched;
        bool ml;
        bool interactable, movie, title, curtainTm, curtainMl, lock, watchedIcon, titleMl;
    };
    // A skipped cutscene (1) already opens the half, while the watched icon needs 2. An unseen
    // ordinary level shows both curtains, an unseen mystery level only the Tm one. In the last row
    // title and titleMl are both enabled, so only the text checks below tell which of them carries
    // words.
    const std::vector<Case> cases = {
        {"not seen", 0, false, false, false, false, true, true, true, false, false},
        {"skipped", 1, false, true, true, true, false, false, false, false, false},
        {"watched", 2, false, true, true, true, false, false, false, true, false},
        {"mystery not seen", 0, true, false, false, false, true, false, true, false, false},
        {"mystery watched", 2, true, true, true, true, false, false, false, true, true},
    };
    // All rows go through the same slot objects. A look that is switched on but never off again
    // would therefore show up in a later row, for example when "watched" is followed by "mystery
    // not seen".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        app->mysteryLevels = c.ml ? std::set<std::string>{"1_1"} : std::set<std::string>{};
        // Both halves get the same value, so one set of expected looks serves the intro and the
        // outro.
        SetLevel("1_1", c.watched, c.watched);
        OpenAndSettle();
        ScenePreviewSlot* slot = Slot(1);
        EXPECT_EQ(slot->introButton->interactable, c.interactable);
        EXPECT_EQ(slot->outroButton->interactable, c.interactable);
        // Each pass takes the matching parts of one half. Both tuples must list their parts in the
        // same order and with the same types, or the names on the left would stand for the wrong
        // part.
        for (auto [movie, title, tm, ml, lock, watched, titleMl] :
             {std::tuple{slot->introMovieIcon.Get(), slot->introTitle.Get(), slot->introCurtainTm.Get(), slot->introCurtainMl.Get(),
                         slot->introLockIcon.Get(), slot->introWatchedIcon.Get(), slot->introTitleMl.Get()},
              std::tuple{slot->outroMovieIcon.Get(), slot->outroTitle.Get(), slot->outroCurtainTm.Get(), slot->outroCurtainMl.Get(),
                         slot->outroLockIcon.Get(), slot->outroWatchedIcon.Get(), slot->outroTitleMl.Get()}}) {
            EXPECT_EQ(movie->Enabled(), c.movie);
            EXPECT_EQ(static_cast<engine::Component*>(title)->Enabled(), c.title);
            EXPECT_EQ(tm->Enabled(), c.curtainTm);
            EXPECT_EQ(ml->Enabled(), c.curtainMl);
            EXPECT_EQ(lock->Enabled(), c.lock);
            EXPECT_EQ(watched->Enabled(), c.watchedIcon);
            EXPECT_EQ(static_cast<engine::Component*>(titleMl)->Enabled(), c.titleMl);
        }
        if (c.ml) {
            // A mystery level leaves the ordinary title empty and splits its caption over two
            // texts: the translated "Mystery" and the number "1". An ordinary level puts it all in
            // one text, "Level" + "1" + "intro", and leaves the Ml title empty.
            EXPECT_EQ(slot->introTitle->text, "");
            EXPECT_EQ(slot->outroTitleMl->text, "Mystery");
            EXPECT_EQ(slot->introNumberMl->text, "1");
        } else {
            EXPECT_EQ(slot->introTitle->text, "Level 1 intro");
            EXPECT_EQ(slot->outroTitle->text, "Level 1 outro");
            EXPECT_EQ(slot->introTitleMl->text, "");
        }
        popup_->Close();
    }
}

TEST_F(ScenePreview, MiniaturesAreFoundByNameInAnyCaseAndAMissingOneHidesItsButton) {
    OpenAndSettle();
    ScenePreviewSlot* first = Slot(1);
    EXPECT_EQ(first->introButton->GetComponent<engine::Image>()->sprite, Miniature("1_1_Intro"));
    // The picture was handed over as "1_1_outro" while its intro partner is "1_1_Intro", so the
    // lookup has to ignore case to find both.
    EXPECT_EQ(first->outroButton->GetComponent<engine::Image>()->sprite, Miniature("1_1_outro"));
    EXPECT_TRUE(Slot(2)->introButton->GetGameObject().ActiveSelf());
    // No picture exists for the outro of 1_2, so the button's whole object is switched off. The
    // intro half of the same slot stays on.
    EXPECT_FALSE(Slot(2)->outroButton->GetGameObject().ActiveSelf());
    // The prologue's unused outro half carries the same "Intro" picture as background.
    EXPECT_EQ(Slot(0)->outroButton->GetComponent<engine::Image>()->sprite, Miniature("Intro"));
    EXPECT_EQ(ScenePreviewSlot::GetSceneMiniature(popup_->sceneMiniatures, "OUTRO"), Miniature("Outro"));
    // With no pictures at all the lookup returns an empty sprite rather than failing.
    EXPECT_TRUE(ScenePreviewSlot::GetSceneMiniature({}, "Intro").Empty());
}

TEST_F(ScenePreview, TheGameSlotsFollowTheSlotsStatesAndTheEpilogueNeverShowsTheWatchedIcon) {
    profile->SelectedSlot()->isIntroWatched = 2;
    profile->SelectedSlot()->isOutroWatched = 2;
    OpenAndSettle();
    ScenePreviewSlot* prologue = Slot(0);
    ScenePreviewSlot* epilogue = Slot(3);
    EXPECT_EQ(prologue->introTitle->text, "Prologue");
    EXPECT_TRUE(prologue->introButton->interactable);
    EXPECT_TRUE(prologue->introWatchedIcon->Enabled());
    // isOutroWatched is 2 as well, yet the prologue's second half stays locked: a game slot has
    // one cutscene, and it is played from the intro half.
    EXPECT_FALSE(prologue->outroButton->interactable);
    EXPECT_TRUE(prologue->outroLockIcon->Enabled());
    EXPECT_EQ(epilogue->introTitle->text, "Epilogue");
    EXPECT_TRUE(epilogue->introButton->interactable);
    // The epilogue is open through isOutroWatched, but also uses its intro half. It shows no
    // watched icon even at 2, unlike the prologue with the same value.
    EXPECT_FALSE(epilogue->introWatchedIcon->Enabled());
    popup_->Close();
    // Going from 2 back to 0 checks that opening also takes looks away. The slot pointers fetched
    // before Close stay usable because the slots are kept.
    profile->SelectedSlot()->isIntroWatched = 0;
    OpenAndSettle();
    EXPECT_FALSE(prologue->introButton->interactable);
    EXPECT_TRUE(prologue->introCurtainMl->Enabled());
}

TEST_F(ScenePreview, AClickResetsEveryOtherSkipFlagAndPlaysOnlyThatHalfOnce) {
    struct Case {
        const char* label;
        size_t slot;
        bool outroSide;
        Skips skips;
        const char* played;
    };
    // A false flag is the part that may play: the first for an intro, the last for an outro. The
    // epilogue expects the intro pattern, since its clickable half is the intro button.
    const std::vector<Case> cases = {
        {"level intro", 1, false, {false, true, true}, "1_1"},
        {"level outro", 1, true, {true, true, false}, "1_1"},
        {"prologue", 0, false, {false, true, true}, "GameIntro"},
        {"epilogue", 3, false, {false, true, true}, "GameOutro"},
    };
    SetLevel("1_1", 2, 2);
    // The value 1 is enough here, because a skipped cutscene can be replayed just like a watched
    // one.
    profile->SelectedSlot()->isIntroWatched = 1;
    profile->SelectedSlot()->isOutroWatched = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The outro flag of an earlier choice is the one that used to survive.
        launcher->skips = {true, true, true};
        app->played.clear();
        // Each case opens the popup again. The first two cases use the same slot, so the choice
        // made in one must not block the click in the next.
        OpenAndSettle();
        ScenePreviewSlot* slot = Slot(c.slot);
        engine::Button* half = c.outroSide ? slot->outroButton.Get() : slot->introButton.Get();
        half->Press();
        // The second press must add nothing, which is why played holds exactly one entry below.
        half->Press();
        EXPECT_EQ(launcher->skips, c.skips);
        EXPECT_EQ(app->played, std::vector<std::string>{c.played});
        EXPECT_EQ(slot->ClickedButton(), half);
        popup_->Close();
    }
}

TEST_F(ScenePreview, ALockedHalfCannotBeClicked) {
    SetLevel("1_1", 0, 0);
    OpenAndSettle();
    // At state 0 the halves are not interactable, so Press must end without starting a cutscene on
    // either side.
    Slot(1)->introButton->Press();
    Slot(1)->outroButton->Press();
    EXPECT_TRUE(app->played.empty());
}

TEST_F(ScenePreview, TheArrowsAndTheScrollerPushTheContent) {
    OpenAndSettle();
    engine::ScrollRect* view = popup_->ScrollRectView();
    // The left arrow gives the content a positive x velocity, the right arrow a negative one, both
    // at the popup's scrollSpeed.
    popup_->scrollLeftButton->Press();
    EXPECT_EQ(view->Velocity().x, popup_->scrollSpeed);
    popup_->scrollRightButton->Press();
    popup_->scrollRightButton->Press();
    EXPECT_EQ(view->Velocity().x, -popup_->scrollSpeed);
    EXPECT_EQ(popup_->RectScroller(), scroller_);
    // The fixture never sets this link, so it has to be made by the popup or the scroller
    // themselves.
    EXPECT_EQ(scroller_->scenePreviewPopup.Get(), popup_);
    // A null target is allowed: scrolling to it returns normally, and it counts as not fitting the
    // view.
    scroller_->ScrollToObject(nullptr);
    EXPECT_FALSE(scroller_->IfObjectFitsRect(nullptr));
}

}  // namespace
