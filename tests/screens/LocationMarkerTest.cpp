/*
 * Drives a map marker through its states and compares what it stores, what its animator shows and
 * what the hub's event reports. State and look are checked apart because they may differ: a marker
 * can be Current and look small, or be locked and keep its old look. The fixture subscribes a
 * recorder to the event and binds three click counters, and the tests then call the marker's
 * methods and read the results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapTestWorld.h"
#include "core/ROOT_EventManager.h"
#include "ui/Image.h"

namespace {

using State = Root::ROOT_LocationMarker::State;

// One marker with the look's state machine, listening to the hub's marker event.
class LocationMarkerTest : public map_test::MapWorld {
protected:
    void SetUp() override {
        MapWorld::SetUp();
        marker = Marker(1);
        // The state is copied while the event runs, since the stored pointer would later show just
        // the marker's newest state. Both vectors grow together, so the same index means the same
        // event.
        hub->LocationMarkerStateShown.Add([this](Root::ROOT_LocationMarker* m) {
            shown.push_back(m);
            stateWhileShown.push_back(m->state);
        });
        // The first callback belongs to the location button, the second to the padlock and the
        // third to the button on the unlocked image.
        marker->Init([this] { ++clicks; }, [this] { ++lockedClicks; }, [this] { ++unlockedClicks; });
    }
    engine::Animator* Anim() const { return marker->GetComponent<engine::Animator>(); }

    Root::ROOT_LocationMarker* marker = nullptr;
    std::vector<Root::ROOT_LocationMarker*> shown;
    std::vector<State> stateWhileShown;
    int clicks = 0, lockedClicks = 0, unlockedClicks = 0;
};

// Each state's look, its location button and the boolean "current".
TEST_F(LocationMarkerTest, EachStateShowsItsLook) {
    struct Case {
        State state;
        const char* look;
        bool buttonShown;
    };
    // One marker walks through the cases in this order, so each look is reached from the one
    // before. Selected comes right after Current and so proves that the boolean "current" is
    // cleared again.
    const std::vector<Case> cases = {
        {State::Locked, "lock", false},      {State::Unlocked, "small", true}, {State::Current, "current", true},
        {State::Selected, "big", true},      {State::Disabled, "disabled", true}, {State::Visited, "flag", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Root::ROOT_LocationMarker::StateName(c.state));
        marker->ShowState(c.state);
        EXPECT_EQ(AnimState(1), c.look);
        EXPECT_EQ(marker->state, c.state);
        EXPECT_EQ(marker->Button()->IsActiveAndEnabled(), c.buttonShown);
        EXPECT_EQ(Anim()->GetBool("current"), c.state == State::Current);
        EXPECT_TRUE(marker->GetGameObject().ActiveSelf());
    }
}

// Without a padlock no trigger is set, and every pending show request is dropped.
TEST_F(LocationMarkerTest, LockWithoutAPadlockDropsPendingLooks) {
    marker->ShowState(State::Current);
    EXPECT_EQ(AnimState(1), "current");
    marker->lockImageButton.Reset();
    // This trigger plays the pending request. The look still reading "current" after Lock shows
    // that the request was dropped; otherwise it could have turned "big".
    Anim()->SetTrigger("show_big");
    marker->Lock();
    EXPECT_EQ(AnimState(1), "current");
    EXPECT_FALSE(Anim()->GetBool("current"));
    // The state becomes locked even though the look did not change.
    EXPECT_TRUE(marker->IsLocked());
}

// Without a clip named for the current look, the current place wears the big one.
TEST_F(LocationMarkerTest, WithoutACurrentClipTheCurrentPlaceLooksBig) {
    std::string controller = map_test::kMarkerController;
    // Each find hits the first name still left, so two calls rename two occurrences. 19 is the
    // length of the searched name; were it absent, find would return npos and replace would throw.
    controller.replace(controller.find("marker_show_current"), 19, "marker_spotlight___");
    controller.replace(controller.find("marker_show_current"), 19, "marker_spotlight___");
    Anim()->SetController(engine::AnimatorController::Parse(controller, "no current clip"));
    // SetUp ran Init with the old controller, so it runs again for the new one. Empty callbacks
    // will do, as nothing is clicked here.
    marker->Init({}, {}, {});
    marker->ShowState(State::Current);
    EXPECT_EQ(AnimState(1), "big");
}

// With the bar open, only the selection wears the current look.
TEST_F(LocationMarkerTest, WithTheBarOpenAnActivatedMarkerThatIsNotSelectedLooksSmall) {
    map->Init(false);  // selects the café
    Record("2_1", true, false);
    // From here on the look follows the selection while the state still records the activation:
    // marker 2 becomes Current yet looks small, and marker 1, selected by the map, looks current.
    navbar.open = true;
    Marker(2)->Activate();
    EXPECT_EQ(Marker(2)->state, State::Current);
    EXPECT_EQ(AnimState(2), "small");
    Marker(1)->RefreshMarker();
    EXPECT_EQ(AnimState(1), "current");
    EXPECT_TRUE(profile->IsAnyLocationDiscovered({"2_orchard"}));
}

// The event goes out before the state field changes, so the first entry reads Locked although
// Unlocked was asked for. Showing the same state again still raises it, hence two entries.
TEST_F(LocationMarkerTest, TheHubHearsEveryShowWithTheRestingStateStillSet) {
    marker->ShowState(State::Unlocked);
    marker->ShowState(State::Unlocked);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], marker);
    EXPECT_EQ(stateWhileShown[0], State::Locked);  // the resting state Init took
    EXPECT_EQ(marker->state, State::Unlocked);
}

// Unlike ShowState, Select filters repeats: the first call raises one event and the second leaves
// the count at 1.
TEST_F(LocationMarkerTest, SelectingASelectedMarkerChangesNothing) {
    marker->Select(false);
    ASSERT_EQ(shown.size(), 1u);
    marker->Select(false);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(marker->state, State::Selected);
}

// Where a marker goes back to when the selection leaves it.
TEST_F(LocationMarkerTest, ReturnToPreviousState) {
    struct Case {
        const char* name;
        State resting;  // what Init takes
        std::vector<int> steps;  // 0 Activate, 1 Select(false), 2 Select(true), 3 Unlock(true), 4 Unlock(false)
        State after;
        // Whether ReturnToPreviousState itself raises the marker event; events from the steps
        // before it do not count.
        bool raises;
    };
    const std::vector<Case> cases = {
        {"a selected locked place goes back to unlocked", State::Locked, {1}, State::Unlocked, true},
        {"a current place with a locked resting state stays current", State::Locked, {0}, State::Current, true},
        {"an unlocked place selected goes back to unlocked", State::Locked, {3, 1}, State::Unlocked, true},
        {"a chapter change rests on unlocked", State::Current, {2}, State::Unlocked, true},
        {"a visited place selected goes back to its flag", State::Locked, {4, 1}, State::Visited, true},
        {"at rest: nothing", State::Locked, {3}, State::Unlocked, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Init takes the resting state from this field, so the field is set first. That also
        // clears what the previous case left on the shared marker.
        marker->state = c.resting;
        marker->Init({}, {}, {});
        // For steps {4, 1}, Unlock(false) makes the place visited, Select(false) selects it, and
        // the return brings back Visited with one event. For {3} the marker already rests on
        // Unlocked, so the return raises nothing.
        for (int step : c.steps) {
            if (step == 0) marker->Activate();
            if (step == 1) marker->Select(false);
            if (step == 2) marker->Select(true);
            if (step == 3) marker->Unlock(true);
            if (step == 4) marker->Unlock(false);
        }
        // Taken after the steps because the recorder is not emptied between cases; the difference
        // is what the return alone raised.
        const size_t before = shown.size();
        marker->ReturnToPreviousState();
        EXPECT_EQ(marker->state, c.after);
        EXPECT_EQ(shown.size(), before + (c.raises ? 1u : 0u));
    }
}

// Entering the map again binds each button once: a click calls its callback once.
TEST_F(LocationMarkerTest, InitTwiceLeavesOneBindingPerButton) {
    engine::GameObject* unlockedImage = world->CreateObject("UnlockedImage", &marker->GetGameObject(), true);
    unlockedImage->AddComponent<engine::Image>();
    auto* unlockedButton = unlockedImage->AddComponent<engine::Button>();
    marker->unlockedImage.Reset(unlockedImage);
    // SetUp already ran Init once, so the location button and the padlock go through it three
    // times and the new button twice. Bindings that piled up would give counts of 3, 3 and 2
    // instead of 1.
    for (int entry = 0; entry < 2; ++entry)
        marker->Init([this] { ++clicks; }, [this] { ++lockedClicks; }, [this] { ++unlockedClicks; });
    marker->ShowState(State::Unlocked);
    marker->Button()->Press();
    marker->lockImageButton->Press();
    unlockedButton->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(lockedClicks, 1);
    EXPECT_EQ(unlockedClicks, 1);
    EXPECT_TRUE(marker->Initialized());
}

// A mystery-location level swaps the button's icon for the marker's own.
TEST_F(LocationMarkerTest, AMysteryLevelShowsItsIcon) {
    engine::GameObject* ml = world->CreateObject("MLIcon", &marker->GetGameObject(), true);
    marker->MLIcon.Reset(ml);
    engine::GameObject* icon = world->CreateObject("Icon", &marker->GetGameObject(), true);
    marker->Button()->icon.Reset(icon->AddComponent<Root::Image>());
    app->mysteryLevels = {"1_9d"};
    struct Case {
        const char* level;
        bool mystery;
    };
    // The mystery level comes first so that the next case also proves the swap is undone: the
    // marker's own icon goes off and the button's icon returns. An empty level name counts as no
    // mystery level.
    for (const Case& c : std::vector<Case>{{"1_9d", true}, {"1_1", false}, {"", false}}) {
        SCOPED_TRACE(c.level);
        // Writing the field changes no icon by itself; RefreshMarker applies it.
        marker->_levelName = c.level;
        marker->RefreshMarker();
        EXPECT_EQ(ml->ActiveSelf(), c.mystery);
        EXPECT_EQ(icon->ActiveSelf(), !c.mystery);
    }
    marker->ResetLevelName();
    EXPECT_EQ(marker->LevelName(), "");
}

}  // namespace
