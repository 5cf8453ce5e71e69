// The tutorial engine on the fake hub: activation, steps, chains, forced finishes and the
// faults of earlier versions.
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "core/ROOT_TimeManager.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "ui/ClickCallback.h"
#include "ui/InputEnums.h"
#include "ui/InputManager.h"
#include "story/TutorialShowUIElement.h"
#include "ui/ROOT_ButtonBlocker.h"

namespace storytest {
namespace {

using Root::ROOT_DebugManager;

// Looks through the error log first and then the warning log, so a test that uses it checks the
// wording of a report and not its severity. The match is by substring, so a fragment need not hold
// the whole message.
bool Reported(const std::string& fragment) {
    for (const std::string& e : ROOT_DebugManager::errorLog())
        if (e.find(fragment) != std::string::npos) return true;
    for (const std::string& w : ROOT_DebugManager::warningLog())
        if (w.find(fragment) != std::string::npos) return true;
    return false;
}

// Follows one step from trigger to finish and checks that everything the activation switched on is
// switched off again: blocker, spotlight, time scale and input block. The target button keeps its
// own listener throughout, and the step's finish is a second listener beside it.
TEST_F(TutorialFixture, ClickOnThePointedButtonFinishesTheStepAndStoresItAsSeen) {
    engine::Button* complete = AddButton("completeButton");
    int ownClicks = 0;
    complete->onClick.Add([&] { ++ownClicks; });
    Load({{"complete", "", "tut_PointOnElement(blockTimeline)", "GameplayStarted", "completeButton"}});
    hub->OnGamePlayStarted("4_1");
    // An ASSERT, because the checks below read state that only an activated step sets up.
    ASSERT_EQ(manager->CurrentTutorial, Find("complete"));
    EXPECT_TRUE(blocker->blockerShown);
    // The exception button is the one the blocker leaves clickable while it covers the rest of the
    // screen.
    EXPECT_EQ(blocker->GetExceptionButton(), complete);
    EXPECT_TRUE(manager->SpotLight.Get()->ActiveSelf());
    // The row passes blockTimeline, and the clock is expected to stand while the step is shown;
    // after the finish the scale must be back at 1, or the game would stay frozen.
    EXPECT_EQ(world->GetTime().TimeScale(), 0.0f);
    EXPECT_EQ(input->_tutorialGO.Get(), dummy);  // gameplay input blocked

    ClickBlocker();  // a click beside the button finishes nothing
    EXPECT_EQ(manager->CurrentTutorial, Find("complete"));

    // One press has to do two things: run the button's own listener, counted in ownClicks, and
    // finish the step.
    complete->Press();
    EXPECT_EQ(ownClicks, 1);
    EXPECT_EQ(manager->CurrentTutorial, nullptr);
    EXPECT_TRUE(Seen("complete"));
    EXPECT_FALSE(blocker->blockerShown);
    EXPECT_FALSE(manager->SpotLight.Get()->ActiveSelf());
    EXPECT_EQ(world->GetTime().TimeScale(), 1.0f);
    EXPECT_EQ(input->_tutorialGO.Get(), nullptr);
    EXPECT_FALSE(manager->IsTutorialActive());

    // The count going from 1 to 2 shows that the finish removed only its own listener and left the
    // button's in place.
    complete->Press();  // the finish listener is gone
    EXPECT_EQ(ownClicks, 2);
    hub->OnGamePlayStarted("4_1");  // seen: never again
    EXPECT_EQ(manager->CurrentTutorial, nullptr);
}

// A target that has a ClickCallback and no Button gets its finish as a ButtonUp action instead of
// a click listener.
TEST_F(TutorialFixture, ClickCallbackTargetFinishesOnRelease) {
    engine::GameObject* stove = world->CreateObject("stove", nullptr, true);
    auto* callback = stove->AddComponent<Root::ClickCallback>();
    Load({{"stove", "", "tut_PointOnElement", "MapLoaded", "stove"}});
    hub->OnMapLoaded();
    ASSERT_EQ(callback->GetActions(Root::ActionButtonEventType::ButtonUp).size(), 1u);
    // Running the stored actions by hand stands in for the release. The finish takes its own
    // action out again, so the list that held one entry is empty afterwards.
    for (auto& action : callback->GetActions(Root::ActionButtonEventType::ButtonUp)) (*action)();
    EXPECT_TRUE(Seen("stove"));
    EXPECT_TRUE(callback->GetActions(Root::ActionButtonEventType::ButtonUp).empty());
}

// The row has no object cell, so there is nothing to point at and no button to except. The
// blocker's full-screen click is then what ends the step, and input is held through
// _tutorialBlockActive, which must be cleared on the finish.
TEST_F(TutorialFixture, StepWithoutObjectsFinishesOnAnyClick) {
    Load({{"info", "", "tut_PointOnElement", "MapLoaded"}});
    hub->OnMapLoaded();
    ASSERT_EQ(manager->CurrentTutorial, Find("info"));
    EXPECT_TRUE(input->_tutorialBlockActive);
    EXPECT_TRUE(blocker->blockerShown);
    ClickBlocker();
    EXPECT_TRUE(Seen("info"));
    EXPECT_FALSE(input->_tutorialBlockActive);
    EXPECT_FALSE(blocker->blockerShown);
}

// Every listed object missing: reported, and the step still ends on a click.
TEST_F(TutorialFixture, StepWhoseObjectsAreAllMissingCanStillBeFinished) {
    // The object cell lists names separated by spaces. Both are looked up and reported on their
    // own, so the first miss does not end the search.
    Load({{"gone", "", "tut_PointOnElement", "MapLoaded", "nowhere alsoNowhere"}});
    hub->OnMapLoaded();
    ASSERT_EQ(manager->CurrentTutorial, Find("gone"));
    EXPECT_TRUE(Reported("Couldn't find object on the scene by the name - nowhere"));
    EXPECT_TRUE(Reported("Couldn't find object on the scene by the name - alsoNowhere"));
    ClickBlocker();
    EXPECT_EQ(manager->CurrentTutorial, nullptr);
    EXPECT_TRUE(Seen("gone"));
}

// With skipClick the objects are only highlighted: their buttons get no finish listener, and a
// click on the blocker ends the step.
TEST_F(TutorialFixture, SkipClickHighlightsTheLastObjectAndAnyClickFinishes) {
    engine::GameObject* a = world->CreateObject("a", nullptr, true);
    engine::GameObject* b = world->CreateObject("b", nullptr, true);
    a->GetTransform().SetPosition({1, 2, 0});
    b->GetTransform().SetPosition({5, 6, 0});
    engine::Button* bButton = b->AddComponent<engine::Button>();
    // The brackets belong to b alone. Its x of 5 plus moveX=1 gives the 6 expected of the marker
    // below, y stays 6, and a's position of (1, 2) plays no part because b is the last in the
    // list.
    Load({{"s", "", "tut_PointOnElement(skipClick)", "MapLoaded", "a b(moveX=1,radius=50)"}});
    hub->OnMapLoaded();
    engine::GameObject* marker = manager->SearchLight.Get();
    EXPECT_TRUE(marker->ActiveSelf());
    EXPECT_EQ(marker->GetTransform().Position(), (engine::Vec3{6, 6, -9}));
    EXPECT_EQ(blocker->GetExceptionButton(), nullptr);  // nothing made clickable
    // The button works by itself, but pressing it must leave the tutorial unseen, since in this
    // mode the step does not listen to it.
    bButton->Press();
    EXPECT_FALSE(Seen("s"));
    ClickBlocker();
    EXPECT_TRUE(Seen("s"));
    EXPECT_FALSE(marker->ActiveSelf());
}

// The activation ends early when the tutorial is refreshed during its delay: nothing may go
// on counting as an active tutorial, or the back key stays dead.
TEST_F(TutorialFixture, ActivationStoppedEarlyLeavesNoTutorialActive) {
    Load({{"late", "", "tut_PointOnElement", "MapLoaded(delay=0.5)"}});
    hub->OnMapLoaded();
    // A tutorial counts as active from its trigger on, before its delay has run out, and the input
    // placeholder is already set. That is why stopping the delay early has to undo both the count
    // and the wait.
    EXPECT_TRUE(manager->IsTutorialActive());
    EXPECT_EQ(input->_tutorialGO.Get(), dummy);
    Frames(1);
    Find("late")->Refresh();
    Frames(1);  // the wait ends with the next frame, not with the delay
    EXPECT_FALSE(manager->IsTutorialActive());
    // These frames take the clock beyond the 0.5 second delay, so an activation that had survived
    // the refresh would show up here.
    Frames(6);
    EXPECT_EQ(manager->CurrentTutorial, nullptr);
    EXPECT_FALSE(manager->IsTutorialActive());
}

TEST_F(TutorialFixture, DelayRunsOnGameTimeOnly) {
    Load({{"late", "", "tut_PointOnElement", "MapLoaded(delay=0.5)"}});
    // The pause comes before the trigger, so the delay begins on a standing clock. Eight frames
    // would otherwise be enough, as six suffice once the pause is lifted.
    clock->TimeScaleGameplayPause(true);
    hub->OnMapLoaded();
    Frames(8);  // the clock stands: the delay does not run down
    EXPECT_EQ(manager->CurrentTutorial, nullptr);
    EXPECT_TRUE(manager->IsTutorialActive());
    clock->TimeScaleGameplayPause(false);
    // The delay is checked from both sides: after three running frames it must not have ended,
    // after six it must have. A delay that had counted the paused frames would already be over at
    // the first check.
    Frames(3);
    EXPECT_EQ(manager->CurrentTutorial, nullptr);
    Frames(3);
    EXPECT_EQ(manager->CurrentTutorial, Find("late"));
    EXPECT_TRUE(manager->IsTutorialActive());
}

// The second raise comes while the first activation is still in its delay. The two actions add 1
// and 10, so the sum tells the failures apart: 11 means both ran once, 22 that the activation ran
// twice, and 1 or 10 that one action was lost.
TEST_F(TutorialFixture, ATriggerFiringTwiceStartsOneActivation) {
    int activations = 0;
    // The actions are registered under the tutorial's id before Load has built it, so they do not
    // depend on the tutorial object being there.
    manager->AddSpecificEvent("t", [&] { ++activations; });
    manager->AddSpecificEvent("t", [&] { activations += 10; });
    Load({{"t", "", "tut_PointOnElement", "MapLoaded(delay=0.25)"}});
    hub->OnMapLoaded();
    hub->OnMapLoaded();
    Frames(4);
    EXPECT_EQ(manager->CurrentTutorial, Find("t"));
    EXPECT_EQ(activations, 11);  // both registered actions, once
}

// A trigger raised while tutorials are off is neither lost for good nor saved up: the tutorial is
// not marked as prepared, and it takes a new raise after switching on to start it.
TEST_F(TutorialFixture, TutorialsSwitchedOffLeaveTriggersArmed) {
    Load({{"t", "", "tut_PointOnElement", "MapLoaded"}});
    manager->ToggleTutorials(false);
    hub->OnMapLoaded();
    EXPECT_FALSE(Find("t")->PreparedForActivation);
    EXPECT_FALSE(manager->IsTutorialActive());
    manager->ToggleTutorials(true);
    hub->OnMapLoaded();
    EXPECT_EQ(manager->CurrentTutorial, Find("t"));
}

// This kind stores its id as soon as it is shown, unlike a pointing step, which is stored when it
// finishes. The finish event still has to come, once, from the click.
TEST_F(TutorialFixture, ButtonBlockerIsSeenAtOnceAndAClickFinishesAndHidesIt) {
    Load({{"block", "", "tut_TutorialButtonBlock", "MapLoaded"}});
    hub->OnMapLoaded();
    EXPECT_TRUE(Seen("block"));
    EXPECT_TRUE(blocker->blockerShown);
    EXPECT_TRUE(log->Contains("buttonblocker show block"));
    int finished = 0;
    // Subscribed after the activation, so the counter sees only what the click brings about.
    hub->TutorialEventFinished.Add([&](Root::ROOT_Tutorial*) { ++finished; });
    ClickBlocker();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(blocker->blockerShown);
    EXPECT_EQ(manager->CurrentTutorial, nullptr);
    EXPECT_EQ(input->_tutorialGO.Get(), nullptr);
}

// The counterpart of a normal finish, which clears _tutorialGO: with blockMovement the placeholder
// stays there after the step is seen, and gameplay input remains held.
TEST_F(TutorialFixture, BlockMovementKeepsGameplayInputBlockedAfterTheStep) {
    Load({{"t", "", "tut_PointOnElement(blockMovement)", "MapLoaded"}});
    hub->OnMapLoaded();
    ClickBlocker();
    EXPECT_TRUE(Seen("t"));
    EXPECT_EQ(input->_tutorialGO.Get(), dummy);
}

// While a chain runs, finished ids are collected in FinishedTutorialsOnLevel and reach the profile
// together when the chain ends. A chain broken off halfway can then start again from its first
// step.
TEST_F(TutorialFixture, ChainStoresItsIdsOnlyWhenItFinishes) {
    Load({{"c1", "", "tut_PointOnElement(startTutorialChain)", "MapLoaded"},
          {"c2", "", "tut_PointOnElement", "TutorialFinished(tutr=c1)"},
          {"c3", "", "tut_TutorialDummy(finishTutorialChain)", "TutorialFinished(tutr=c2)"}});
    hub->OnMapLoaded();
    ASSERT_TRUE(manager->TutorialChainActive);
    ClickBlocker();  // c1 done: c2 starts at once
    EXPECT_EQ(manager->CurrentTutorial, Find("c2"));
    EXPECT_EQ(manager->FinishedTutorialsOnLevel, (std::vector<std::string>{"c1"}));
    EXPECT_FALSE(Seen("c1"));
    // This one click carries three steps: c2 finishes, its finish event triggers c3, and c3 closes
    // the chain, which moves c1 and c2 to the profile and empties the list. The dummy's own id is
    // not stored.
    ClickBlocker();  // c2 done: c3 ends the chain without showing anything
    EXPECT_FALSE(manager->TutorialChainActive);
    EXPECT_TRUE(Seen("c1"));
    EXPECT_TRUE(Seen("c2"));
    EXPECT_FALSE(Seen("c3"));
    EXPECT_TRUE(manager->FinishedTutorialsOnLevel.empty());
}

// c1 is finished but still only in the level's list when the chain is broken off. The list has to
// be dropped without being stored, or c1 would count as seen and the chain could not begin at its
// start.
TEST_F(TutorialFixture, ForcedFinishStoresNothingAndReArmsTheChain) {
    Load({{"c1", "", "tut_PointOnElement(startTutorialChain)", "MapLoaded"},
          {"c2", "", "tut_PointOnElement", "TutorialFinished(tutr=c1)"},
          {"c3", "", "tut_TutorialDummy(finishTutorialChain)", "TutorialFinished(tutr=c2)"}});
    hub->OnMapLoaded();
    ClickBlocker();
    ASSERT_EQ(manager->CurrentTutorial, Find("c2"));
    // Raising the level's end on the hub leads to the same forced finish that other tests ask for
    // directly through the manager.
    hub->OnLevelFinished("1_1");  // forced finish
    EXPECT_EQ(manager->CurrentTutorial, nullptr);
    EXPECT_FALSE(manager->TutorialChainActive);
    EXPECT_TRUE(manager->FinishedTutorialsOnLevel.empty());
    EXPECT_TRUE(profile->GetSeenUITutorials().empty());
    EXPECT_FALSE(blocker->blockerShown);
    hub->OnMapLoaded();  // shown again from its start
    EXPECT_EQ(manager->CurrentTutorial, Find("c1"));
}

// During a delay there is no CurrentTutorial yet, so a forced finish that looked only at the shown
// tutorial would miss this one and let it appear later.
TEST_F(TutorialFixture, ForcedFinishStopsAPendingActivation) {
    Load({{"late", "", "tut_PointOnElement", "MapLoaded(delay=1)"}});
    hub->OnMapLoaded();
    manager->ForceFinishCurrentTutorial();
    EXPECT_FALSE(manager->IsTutorialActive());
    Frames(10);
    EXPECT_EQ(manager->CurrentTutorial, nullptr);
}

// Two triggers in one frame: the second waits for the first to finish instead of being shown
// over it (both on the one blocker, the first's close hid the second's and left it current).
TEST_F(TutorialFixture, TwoTutorialsTriggeredInOneFrameAreShownOneAfterTheOther) {
    Load({{"first", "", "tut_PointOnElement", "MapLoaded"}, {"second", "", "tut_PointOnElement", "MapLoaded"}});
    hub->OnMapLoaded();
    ASSERT_EQ(manager->CurrentTutorial, Find("first"));
    // PreparedForActivation marks a tutorial whose trigger has fired and which is waiting its
    // turn; the trigger need not be raised again.
    EXPECT_TRUE(Find("second")->PreparedForActivation);
    ClickBlocker();
    EXPECT_TRUE(Seen("first"));
    EXPECT_FALSE(Seen("second"));
    // The click finishes only the first one. The second starts from the frame update and not from
    // inside the finish, so the test has to advance a frame before it looks.
    Frames(1);  // its turn comes with the next frame
    ASSERT_EQ(manager->CurrentTutorial, Find("second"));
    EXPECT_TRUE(blocker->blockerShown);
    EXPECT_TRUE(input->_tutorialBlockActive);
    ClickBlocker();
    EXPECT_TRUE(Seen("second"));
    EXPECT_EQ(manager->CurrentTutorial, nullptr);
    EXPECT_FALSE(blocker->blockerShown);
    EXPECT_FALSE(manager->IsTutorialActive());
}

// A delayed one triggered beside another keeps its own delay and activation.
TEST_F(TutorialFixture, ATutorialTriggeredDuringAnothersDelayWaitsForIt) {
    // The tutorial without a delay is triggered second. It could be shown at once, but the delayed
    // one already holds the turn, so neither is current until the 0.25 seconds have passed.
    Load({{"late", "", "tut_PointOnElement", "MapLoaded(delay=0.25)"}, {"now", "", "tut_PointOnElement", "MenuShown"}});
    hub->OnMapLoaded();
    hub->OnMenuShown(nullptr);
    EXPECT_EQ(manager->CurrentTutorial, nullptr);
    Frames(4);
    ASSERT_EQ(manager->CurrentTutorial, Find("late"));
    ClickBlocker();
    EXPECT_TRUE(Seen("late"));
    Frames(1);
    ASSERT_EQ(manager->CurrentTutorial, Find("now"));
    ClickBlocker();
    EXPECT_TRUE(Seen("now"));
    EXPECT_FALSE(manager->IsTutorialActive());
}

// The chain a finish continues goes before a tutorial that was waiting beside it.
TEST_F(TutorialFixture, AChainsNextTutorialGoesBeforeOneWaitingItsTurn) {
    // One MapLoaded triggers both c1 and other, and c1 has the earlier row. When c1 finishes, two
    // tutorials want to be next: c2 through the finish event and other from the queue.
    Load({{"c1", "", "tut_PointOnElement(startTutorialChain)", "MapLoaded"},
          {"other", "", "tut_PointOnElement", "MapLoaded"},
          {"c2", "", "tut_PointOnElement(finishTutorialChain)", "TutorialFinished(tutr=c1)"}});
    hub->OnMapLoaded();
    ASSERT_EQ(manager->CurrentTutorial, Find("c1"));
    ClickBlocker();
    // c2 is current right after the click, with no frame in between, whereas a queued tutorial
    // needs a frame. The two frames that follow give the queue its chance to push in wrongly.
    EXPECT_EQ(manager->CurrentTutorial, Find("c2"));
    Frames(2);
    EXPECT_EQ(manager->CurrentTutorial, Find("c2")) << "the waiting one keeps waiting";
    // c2 itself carries finishTutorialChain, so its own finish ends the chain and stores c1, after
    // which the queue may move on.
    ClickBlocker();
    EXPECT_TRUE(Seen("c1"));
    Frames(1);
    ASSERT_EQ(manager->CurrentTutorial, Find("other"));
    ClickBlocker();
    EXPECT_TRUE(Seen("other"));
}

// A forced finish drops the waiting ones too; they stay armed for their next trigger.
TEST_F(TutorialFixture, ForcedFinishDropsTheTutorialsWaitingTheirTurn) {
    Load({{"first", "", "tut_PointOnElement", "MapLoaded"}, {"second", "", "tut_PointOnElement", "MapLoaded"}});
    hub->OnMapLoaded();
    manager->ForceFinishCurrentTutorial();
    EXPECT_EQ(manager->CurrentTutorial, nullptr);
    EXPECT_FALSE(manager->IsTutorialActive());
    // The mark must be cleared along with the wait. The frames that follow would be the waiting
    // one's turn, and nothing may appear in them.
    EXPECT_FALSE(Find("second")->PreparedForActivation);
    Frames(2);
    EXPECT_EQ(manager->CurrentTutorial, nullptr);
    hub->OnMapLoaded();
    EXPECT_EQ(manager->CurrentTutorial, Find("first"));
}

TEST_F(TutorialFixture, ExactElementPointsAtTheInstanceUnderTheSearchArea) {
    engine::GameObject* elsewhere = world->CreateObject("Shop", nullptr, true);
    world->CreateObject("buy", elsewhere, true);
    engine::GameObject* area = world->CreateObject("Briefing", nullptr, true);
    // Created before the direct child and nested one level deeper, so a depth-first walk through
    // Briefing would meet this one first. The expected result is still the direct child, and the
    // one under Shop lies outside the area named in the parameter cell.
    engine::GameObject* deep = world->CreateObject("buy", world->CreateObject("Row", area, true), true);
    engine::GameObject* direct = world->CreateObject("buy", area, true);
    (void)deep;
    Load({{"exact", "Briefing", "tut_PointOnExactElement", "MapLoaded", "buy"}});
    hub->OnMapLoaded();
    ASSERT_EQ(Find("exact")->ObjectsToSelect().size(), 1u);
    EXPECT_EQ(Find("exact")->ObjectsToSelect()[0].Get(), direct);
}

// The name stands twice in the cell and the action is handled twice, which gives up to four
// chances to record the same object. Entries are kept by name, so one remains.
TEST_F(TutorialFixture, ShowUIElementKeepsOneEntryPerName) {
    world->CreateObject("NavbarButton", nullptr, true);
    Load({{"ui", "", "tut_ShowUIElement", "MapLoaded", "NavbarButton NavbarButton"}});
    // Find returns the base type. The cast gives null if the row had built another kind, which the
    // ASSERT catches before the pointer is used.
    auto* tutorial = dynamic_cast<Root::TutorialShowUIElement*>(Find("ui"));
    ASSERT_NE(tutorial, nullptr);
    tutorial->HandleAction();
    tutorial->HandleAction();
    EXPECT_EQ(tutorial->RecordedCount(), 1u);
}

// A closed popup keeps its objects active under its switched-off canvas; a tip naming a
// label it shares a name with points at the one on show, whichever comes first in the scene.
TEST_F(TutorialFixture, ShowUIElementPointsAtTheShownObjectOfItsName) {
    struct Case {
        const char* label;
        bool firstCanvasOn, secondCanvasOn;
        int expected;  // 0: the first, 1: the second
    };
    // The rows cover every combination of the two canvases. Only where the first is off and the
    // second on does the answer move to the second object; in the other three the scene order
    // decides.
    const std::vector<Case> cases = {
        {"the first under a closed popup", false, true, 1},
        {"the first on show", true, false, 0},
        {"both on show: the first", true, true, 0},
        {"neither on show: the first active one", false, false, 0},
    };
    for (size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(c.label);
        // Each case its own row and name: a recorded object stays with its tutorial.
        const std::string id = "ui" + std::to_string(n), name = "ScoreLabel" + std::to_string(n);
        engine::GameObject* objects[2] = {};
        const bool on[2] = {c.firstCanvasOn, c.secondCanvasOn};
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* root = world->CreateObject(i == 0 ? "ClosedPopup" : "Hud", nullptr, true);
            // Only the canvas is switched, not the objects below it, so a check for active objects
            // alone could not tell the hidden label from the shown one.
            root->AddComponent<engine::Canvas>()->SetEnabled(on[i]);
            objects[i] = world->CreateObject(name, root, true);
        }
        Load({{id, "", "tut_ShowUIElement", "MapLoaded", name}});
        auto* tutorial = dynamic_cast<Root::TutorialShowUIElement*>(Find(id));
        ASSERT_NE(tutorial, nullptr);
        // The lookup is made twice because it can be answered in two ways: by searching the scene
        // before the trigger, and from the recorded object afterwards. Both must agree on the same
        // object.
        EXPECT_EQ(tutorial->GetObjectToSelect(name), objects[c.expected]) << "the lookup before the trigger";
        tutorial->HandleAction();
        EXPECT_EQ(tutorial->RecordedCount(), 1u);
        EXPECT_EQ(tutorial->GetObjectToSelect(name), objects[c.expected]) << "the object recorded by the trigger";
    }
}

// Each bad row fails at a different point. An unknown kind or trigger drops the whole tutorial,
// while a bad condition costs only that condition; the good row at the end shows that loading
// carries on past them.
TEST_F(TutorialFixture, BadRowsAreReportedAndSkipped) {
    Load({{"badType", "", "tut_Nothing", "MapLoaded"},
          {"badTrigger", "", "tut_PointOnElement", "MapOpened"},
          {"badCondition", "", "tut_PointOnElement", "MapLoaded", "", "", "levComp wrong(1_1)"},
          {"good", "", "tut_PointOnElement", "MapLoaded"}});
    EXPECT_EQ(Find("badType"), nullptr);
    EXPECT_TRUE(Reported("TUTORIAL EVENT ID IS INVALID, ID - tut_Nothing"));
    EXPECT_EQ(Find("badTrigger"), nullptr);
    EXPECT_TRUE(Reported("Couldn't find trigger event instance by name - MapOpened\n Check if trigger event matches the mechanic!"));
    ASSERT_NE(Find("badCondition"), nullptr);
    EXPECT_TRUE(Reported("Couldn't etract value from string - levComp"));
    EXPECT_TRUE(Reported("wrong(1_1)"));
    // The malformed "levComp" keeps an empty argument, which no level answers.
    ASSERT_EQ(Find("badCondition")->Data().Conditions.size(), 1u);
    // The condition cell splits into two entries: wrong(1_1) is unknown and dropped, levComp is
    // kept without its value. The tutorial therefore exists but does not start, instead of running
    // as if it had no condition.
    EXPECT_FALSE(Find("badCondition")->ConditionsMet());
    ASSERT_NE(Find("good"), nullptr);
}

// The reset comes while a tutorial is on show, so it has to close that one as well as empty the
// list, or the blocker would stay up with nothing left to end it.
TEST_F(TutorialFixture, ResetRebuildsFromTheMainSheetAndDropsTheOldTutorials) {
    Load({{"t", "", "tut_PointOnElement", "MapLoaded"}});
    hub->OnMapLoaded();
    ASSERT_NE(manager->CurrentTutorial, nullptr);
    manager->ResetTutorials();  // no app root here: nothing to read
    EXPECT_TRUE(manager->tutorials.empty());
    EXPECT_EQ(manager->CurrentTutorial, nullptr);
    EXPECT_FALSE(blocker->blockerShown);
    // The hub outlives the tutorials, so a subscription left behind on it would still answer this
    // raise.
    hub->OnMapLoaded();  // the old triggers are gone
    EXPECT_EQ(manager->CurrentTutorial, nullptr);
}

}  // namespace
}  // namespace storytest
