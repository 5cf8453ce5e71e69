// A script-driven character walking from stop to stop until the player taps it home.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ModelFixture.h"
#include "core/ROOT_EventManager.h"
#include "story/ROOT_Timeline.h"
#include "engine/physics/Collider2D.h"
#include "mechanics/time_management/model/ClickableActor.h"
#include "story/BubbleSpeaker.h"
#include "story/PathWalker.h"
#include "story/ROOT_PathTarget.h"
#include "support/FakeLevelLauncher.h"
#include "ui/SelectableStation.h"

using namespace TimeManagement;

namespace {

// Each test moves the story along by hand: TryReachTarget starts a walk, Arrive plays what happens
// at its end, and Frame lets a pending wait run out.
class ClickableActorTest : public tmtest::ModelFixture {
public:
    void SetUp() override {
        ModelFixture::SetUp();
        home = Spot<Root::ROOT_PathTarget>("home");
        first = Spot<Root::ROOT_PathTarget>("first");
        last = Spot<Root::ROOT_PathTarget>("last");
        actor = Make<ClickableActor>("guest");
        walker = actor->GetGameObject().AddComponent<Root::PathWalker>();
        // Home's node is passed for both nodes, so the walker begins at home and not on the way
        // between two places.
        walker->SetNodes(home->node.Get(), home->node.Get());
    }
    // Init has to come before SetTargets, because it empties the stop list and puts the index back
    // to 0; the other way round the actor would have no stop to walk to.
    void Prepare(bool ignoreClicksBetweenStops) {
        actor->Init(home, ignoreClicksBetweenStops);
        actor->SetTargets({engine::Weak<Root::ROOT_PathTarget>(first), engine::Weak<Root::ROOT_PathTarget>(last)});
        actor->SetWalkAnimationName("stroll");
    }
    // The walk is accepted but nothing steps it: this is what its arrival does.
    void Arrive(Root::ROOT_PathTarget* stop) { actor->StartReachRoutine(stop); }
    // A gameplay script that is still running (or has played all its events).
    void ScriptRuns(bool running) {
        // Launcher and script are made on the first call only, so a later call changes the
        // script's state without creating a second pair.
        if (!launcher) launcher = Make<testsupport::FakeLevelLauncher>("Launcher");
        if (!script) script = Make<Root::ROOT_Timeline>("Script");
        script->AllEventsFinished = !running;
        launcher->timeline = script;
    }

    Root::ROOT_PathTarget *home = nullptr, *first = nullptr, *last = nullptr;
    ClickableActor* actor = nullptr;
    Root::PathWalker* walker = nullptr;
    testsupport::FakeLevelLauncher* launcher = nullptr;
    Root::ROOT_Timeline* script = nullptr;
};

TEST_F(ClickableActorTest, InitGivesItATapAreaAndStartsWithNoStops) {
    // A leftover stop and an index of 3 are planted first, so the checks below show that Init
    // resets them, not merely that they start out empty.
    actor->_targets = {engine::Weak<Root::ROOT_PathTarget>(first)};
    actor->currentTargetIndex = 3;
    actor->Init(home, false);
    EXPECT_NE(actor->GetGameObject().GetComponent<engine::BoxCollider2D>(), nullptr);
    EXPECT_TRUE(actor->_targets.empty());
    EXPECT_EQ(actor->currentTargetIndex, 0);
    EXPECT_EQ(actor->HomeTarget(), home);
    EXPECT_FALSE(actor->TryReachTarget()) << "no stop to walk to";
}

struct TapWhileWalkingCase {
    bool ignoreClicksBetweenStops;
    bool walksHome;
};

class ClickableActorTapTest : public ClickableActorTest, public ::testing::WithParamInterface<TapWhileWalkingCase> {};

TEST_P(ClickableActorTapTest, ATapWhileWalkingSendsItHomeUnlessItIgnoresTapsBetweenStops) {
    Prepare(GetParam().ignoreClicksBetweenStops);
    // The tap only tests something during a walk, so the test stops here if the walk to the first
    // stop has not begun.
    ASSERT_TRUE(actor->TryReachTarget());
    ASSERT_TRUE(actor->Walks());
    ASSERT_EQ(walker->GetCurrentTarget(), first);
    actor->OnClick();
    EXPECT_EQ(walker->GetCurrentTarget(), GetParam().walksHome ? home : first);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickableActorTapTest,
                         ::testing::Values(TapWhileWalkingCase{false, true}, TapWhileWalkingCase{true, false}));

TEST_F(ClickableActorTest, AtAStopItWaitsShowsItsMarkTakesTheStationAndWalksOnWhileTheScriptRuns) {
    // The speaker is needed for the stop to count; without one the index stays at 0 after the
    // arrival.
    actor->GetGameObject().AddComponent<Root::BubbleSpeaker>();
    auto* station = first->GetGameObject().AddComponent<Root::SelectableStation>();
    Prepare(false);
    ScriptRuns(true);
    ASSERT_TRUE(actor->TryReachTarget());
    Arrive(first);
    EXPECT_FALSE(actor->Walks());
    // The index goes from 0 to 1 on arrival, not on leaving, so it already stands for the last
    // stop while the actor is still waiting at the first.
    EXPECT_EQ(actor->currentTargetIndex, 1);
    EXPECT_EQ(actor->currentlyOccupiedSelectableStation.Get(), station);
    // The link runs both ways: the actor holds the station and the station holds the actor's
    // object, so leaving has to clear both ends.
    EXPECT_EQ(station->overrideSceneObject.Get(), &actor->GetGameObject());
    Frame();  // the wait ("simpleServiceRenewDelay", 0 without balance data) ends
    EXPECT_TRUE(actor->Walks());
    EXPECT_EQ(walker->GetCurrentTarget(), last);
    EXPECT_EQ(actor->currentlyOccupiedSelectableStation.Get(), nullptr) << "the station is given back on leaving";
}

TEST_F(ClickableActorTest, OnceTheScriptHasPlayedEverythingItStaysAtItsStop) {
    actor->GetGameObject().AddComponent<Root::BubbleSpeaker>();
    Prepare(false);
    ScriptRuns(false);
    ASSERT_TRUE(actor->TryReachTarget());
    Arrive(first);
    Frame();
    // With a running script one frame is enough for the actor to leave; the second frame here
    // would reveal a late departure.
    Frame();
    EXPECT_FALSE(actor->Walks());
    EXPECT_EQ(walker->GetCurrentTarget(), first);
}

TEST_F(ClickableActorTest, WithoutASpeakerItDoesNotCountTheStopAndWalksToItAgain) {
    Prepare(false);
    ScriptRuns(true);
    ASSERT_TRUE(actor->TryReachTarget());
    Arrive(first);
    // Index 0 still stands for the first stop, which makes the same stop the next one to walk to.
    EXPECT_EQ(actor->currentTargetIndex, 0);
}

TEST_F(ClickableActorTest, TheLastStopIsReportedOnceAndFromThenOnTapsAreIgnored) {
    auto* hub = Make<Root::ROOT_EventManager>("Events");
    std::vector<std::pair<engine::Component*, Root::ROOT_PathTarget*>> reached;
    hub->ClickableActorReachedTarget.Add([&reached](engine::Component* c, Root::ROOT_PathTarget* t) { reached.emplace_back(c, t); });
    Prepare(false);
    ScriptRuns(true);
    // The list is {first, last}, so starting at index 1 skips the first stop and makes the next
    // arrival the final one.
    actor->currentTargetIndex = 1;
    ASSERT_TRUE(actor->TryReachTarget());
    Arrive(last);
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0].first, actor);
    EXPECT_EQ(reached[0].second, last);
    EXPECT_TRUE(actor->_targetReached);
    actor->OnClick();
    EXPECT_EQ(walker->GetCurrentTarget(), last) << "a tap after the last stop does not send it home";
    Frame();
    EXPECT_EQ(reached.size(), 1u);
}

TEST_F(ClickableActorTest, ATapAtAStopSendsItHomeFromWhereItStartsOverAtTheFirstStop) {
    actor->GetGameObject().AddComponent<Root::BubbleSpeaker>();
    auto* station = first->GetGameObject().AddComponent<Root::SelectableStation>();
    Prepare(false);
    ScriptRuns(true);
    ASSERT_TRUE(actor->TryReachTarget());
    // Nothing steps the walk, so the walker is put on the first stop's node by hand; the walk home
    // then starts from there.
    walker->SetNodes(first->node.Get(), first->node.Get());
    Arrive(first);
    ASSERT_EQ(actor->currentTargetIndex, 1);
    actor->OnClick();
    EXPECT_EQ(actor->currentTargetIndex, 0);
    EXPECT_EQ(walker->GetCurrentTarget(), home);
    EXPECT_EQ(station->overrideSceneObject.Get(), nullptr);
    // Without the tap, this frame would end the stop's wait and send the actor on to the last
    // stop.
    Frame();
    EXPECT_EQ(walker->GetCurrentTarget(), home) << "the stop's wait was called off";
    // Home is no stop: no mark, no count; then it sets out for the first stop again.
    Arrive(home);
    EXPECT_EQ(actor->currentTargetIndex, 0);
    Frame();
    EXPECT_EQ(walker->GetCurrentTarget(), first);
}

}  // namespace
