/*
 * Checks how an object moves through its list of stages by direct actions, by its timer, and
 * together with linked slaves. A test makes a stageable with Stages, sets its fields, calls Init,
 * and then acts on it or lets time pass with Run. Results are read from the current index and from
 * shell.stages, which records the reported changes, the starting stage included. An action on a
 * slave goes to its master, which then moves itself and its slaves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/time_management/model/SlaveStageable.h"
#include "mechanics/time_management/model/Stageable.h"
#include "ModelFixture.h"

using namespace TimeManagement;
using Action = Stageable::ActionType;

namespace {

class StageableTest : public tmtest::ModelFixture {
public:
    // Leaves Init to the caller, so that timers, sprites and slaves can be set first. The initial
    // index is not checked here, which lets a test pass one beyond the list.
    template <class T = Stageable>
    T* Stages(const std::string& name, int count, int initial = 0) {
        T* stageable = Make<T>(name);
        stageable->stages.resize(static_cast<size_t>(count));
        stageable->initialStageIndex = initial;
        return stageable;
    }
    // Steps the world for seconds of game time in frames of step.
    void Run(float seconds, float step = 0.1f) {
        // Adding 0.1f again and again can end slightly below the wanted time. The small margin
        // keeps that from costing an extra frame: 2.2 seconds take 22 steps, not 23.
        for (float t = 0; t < seconds - 1e-4f; t += step) world->Step(step);
    }
};

struct ActionCase {
    const char* name;
    int start;
    Action action;
    int target;  // actionTargetStageIndex
    int expected;
    // True when the action must report exactly one change, to the expected stage; false when it
    // must report none.
    bool raised;
};

TEST_F(StageableTest, EachActionMovesTheStageOrLeavesIt) {
    // With three stages the valid indices are 0 to 2. From 2, NextStage stays at 2 while Loop goes
    // to 0. A specific index outside the list, such as 5 or -1, is ignored and not moved to the
    // nearest valid one.
    const std::vector<ActionCase> cases = {
        {"next", 0, Action::NextStage, 0, 1, true},
        {"next past the last", 2, Action::NextStage, 0, 2, false},
        {"previous", 2, Action::PreviousStage, 0, 1, true},
        {"previous before the first", 0, Action::PreviousStage, 0, 0, false},
        {"loop inside", 1, Action::Loop, 0, 2, true},
        {"loop wraps after the last", 2, Action::Loop, 0, 0, true},
        {"specific", 0, Action::SpecificStage, 2, 2, true},
        {"specific outside", 1, Action::SpecificStage, 5, 1, false},
        {"specific negative", 1, Action::SpecificStage, -1, 1, false},
        {"none", 1, Action::None, 0, 1, false},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* stageable = Stages(c.name, 3, c.start);
        stageable->actionTargetStageIndex = c.target;
        stageable->Init();
        // Init reports the starting stage as well; clearing the list leaves just what the action
        // causes.
        shell.stages.clear();
        stageable->Interact(c.action);
        EXPECT_EQ(stageable->CurrentStageIndex(), c.expected);
        EXPECT_EQ(shell.stages, c.raised ? std::vector<int>{c.expected} : std::vector<int>{});
    }
}

TEST_F(StageableTest, ThePlainInteractUsesTheConfiguredAction) {
    auto* stageable = Stages("sign", 3, 0);
    stageable->actionType = Action::PreviousStage;
    stageable->Init();
    // From stage 0 the configured PreviousStage could not move, so the test first goes to 2, and
    // the plain Interact must then give 1.
    stageable->SetStage(2);
    stageable->Interact();
    EXPECT_EQ(stageable->CurrentStageIndex(), 1);
}

TEST_F(StageableTest, AnInitialIndexBeyondTheListStartsAtTheLastStage) {
    auto* stageable = Stages("sign", 3, 7);
    stageable->Init();
    // Init writes the corrected index back into the field: 7 with three stages becomes 2. This
    // differs from SetStage, which ignores an index outside the list.
    EXPECT_EQ(stageable->initialStageIndex, 2);
    EXPECT_EQ(stageable->CurrentStageIndex(), 2);
    EXPECT_EQ(shell.stages, std::vector<int>{2});
}

TEST_F(StageableTest, StagesShowTheirSpriteAndSwitchTheirObjects) {
    auto* stageable = Stages("sign", 0);
    auto* sprite = stageable->GetGameObject().AddComponent<engine::SpriteRenderer>();
    engine::GameObject* shown = world->CreateObject("shown");
    engine::GameObject* hidden = world->CreateObject("hidden");
    Stageable::Stage first, second;
    first.stageSprite.texture = "closed.png";
    first.stageObject.Reset(shown);
    first.stageObjectsAction = Stageable::stageObectsActionType::Enable;
    second.stageSprite.texture = "open.png";
    second.stageObject.Reset(hidden);
    second.stageObjectsAction = Stageable::stageObectsActionType::Disable;
    stageable->stages = {first, second};
    // Starts switched off so that the Enable action of the first stage shows. The other object
    // starts switched on, ready for the Disable action of the second.
    shown->SetActive(false);
    stageable->Init();
    EXPECT_EQ(sprite->sprite.texture, "closed.png");
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_TRUE(hidden->ActiveSelf());
    stageable->NextStage();
    EXPECT_EQ(sprite->sprite.texture, "open.png");
    EXPECT_FALSE(shown->ActiveSelf());  // the left Enable stage undoes its object
    EXPECT_FALSE(hidden->ActiveSelf());
    stageable->PreviousStage();
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_TRUE(hidden->ActiveSelf());  // the left Disable stage gives its object back
}

TEST_F(StageableTest, ALoopTimerCyclesThroughAllStages) {
    auto* stageable = Stages("lamp", 3);
    stageable->autoActionType = Action::Loop;
    stageable->autoActionTimeout = 2;
    stageable->Init();
    // Stops just short of the timeout of 2. The later runs bring the total to 2.2, 4.4 and 6.8
    // seconds, each a little past another step, which leaves room for the timer acting on whole
    // frames.
    Run(1.9f);
    EXPECT_EQ(stageable->CurrentStageIndex(), 0);
    Run(0.3f);
    EXPECT_EQ(stageable->CurrentStageIndex(), 1);
    Run(2.2f);
    EXPECT_EQ(stageable->CurrentStageIndex(), 2);
    Run(2.4f);
    EXPECT_EQ(stageable->CurrentStageIndex(), 0);
    // The first 0 is reported by Init, the last one by the wrap from stage 2.
    EXPECT_EQ(shell.stages, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(StageableTest, ABlockedTimerWaitsForTheNextStageChangeWithItsSlaves) {
    auto* master = Stages("lamp", 3);
    auto* slave = Stages<SlaveStageable>("shade", 3);
    master->autoActionType = Action::NextStage;
    master->autoActionTimeout = 1;
    slave->autoActionType = Action::NextStage;
    slave->autoActionTimeout = 1;
    // The slave is listed before the master's Init, and is itself initialised first; the other
    // test with slaves keeps the same order.
    master->slaveStageables.emplace_back(slave);
    slave->Init();
    master->Init();
    master->BlockTimer();
    EXPECT_TRUE(slave->_timerBlocked);
    // Without the block, timeouts of 1 would have moved both objects well within these 5 seconds.
    Run(5);
    EXPECT_EQ(master->CurrentStageIndex(), 0);
    EXPECT_EQ(slave->CurrentStageIndex(), 0);
    master->SetStage(1);  // restarts the master's timer only
    EXPECT_FALSE(master->_timerBlocked);
    EXPECT_TRUE(slave->_timerBlocked);
    // Long enough for one timeout of 1 but not for two, so the master goes from 1 to 2. The slave
    // ends at 1 because SetStage moved the master alone; had it moved the slave as well, the slave
    // would now be at 2.
    Run(1.2f);
    EXPECT_EQ(master->CurrentStageIndex(), 2);
    EXPECT_EQ(slave->CurrentStageIndex(), 1);  // moved by the master's step, not by its own timer
}

TEST_F(StageableTest, AnyStageRequestRestartsTheTimerEvenOutsideTheList) {
    auto* stageable = Stages("lamp", 3);
    stageable->autoActionType = Action::NextStage;
    stageable->autoActionTimeout = 1;
    stageable->Init();
    Run(0.8f);
    // Index 9 leaves the stage alone but starts the timer afresh at 0.8 seconds. The next step is
    // then due at about 1.8, so nothing has moved at 1.6 and stage 1 is reached by 2.0.
    stageable->SetStage(9);
    Run(0.8f);
    EXPECT_EQ(stageable->CurrentStageIndex(), 0);
    Run(0.4f);
    EXPECT_EQ(stageable->CurrentStageIndex(), 1);
}

TEST_F(StageableTest, AHaltedTimerStartsWithTheFirstAction) {
    auto* stageable = Stages("lamp", 3);
    stageable->autoActionType = Action::NextStage;
    stageable->autoActionTimeout = 0.5f;
    stageable->_haltAutoActionUntilFirstAction = true;
    stageable->Init();
    // Six times the timeout passes, so a timer that was running would have shown itself.
    Run(3);
    EXPECT_EQ(stageable->CurrentStageIndex(), 0);
    stageable->Interact(Action::None);  // an action that moves nothing still starts the timer
    EXPECT_FALSE(stageable->_haltAutoActionUntilFirstAction);
    // Covers one timeout of 0.5 but not a second one.
    Run(0.7f);
    EXPECT_EQ(stageable->CurrentStageIndex(), 1);
}

TEST_F(StageableTest, ActingOnASlaveMovesTheMasterAndEverySlave) {
    auto* master = Stages("gate", 3);
    auto* left = Stages<SlaveStageable>("left", 3);
    auto* right = Stages<SlaveStageable>("right", 3);
    master->slaveStageables = {engine::Weak<SlaveStageable>(left), engine::Weak<SlaveStageable>(right)};
    left->Init();
    right->Init();
    master->Init();
    EXPECT_EQ(left->GetMasterStageable(), master);
    EXPECT_EQ(right->GetMasterName(), "gate");
    EXPECT_EQ(master->GetSlaveStageablesNames(), (std::vector<std::string>{"left", "right"}));
    left->Interact(Action::NextStage);
    EXPECT_EQ(master->CurrentStageIndex(), 1);
    EXPECT_EQ(left->CurrentStageIndex(), 1);  // once, through the master
    EXPECT_EQ(right->CurrentStageIndex(), 1);
    // The two loops take the master from 1 to 2 and then back to 0, and the slaves must follow
    // through the wrap.
    master->Interact(Action::Loop);
    master->Interact(Action::Loop);
    EXPECT_EQ(master->CurrentStageIndex(), 0);
    EXPECT_EQ(left->CurrentStageIndex(), 0);
    EXPECT_EQ(right->CurrentStageIndex(), 0);
}

TEST_F(StageableTest, ASlaveWithoutAMasterIgnoresActions) {
    auto* orphan = Stages<SlaveStageable>("orphan", 3);
    orphan->Init();
    // Interact on a slave asks its master to act, so without one nothing moves. SlaveInteract
    // below is the call that changes the slave's own stage.
    orphan->Interact(Action::NextStage);
    EXPECT_EQ(orphan->CurrentStageIndex(), 0);
    EXPECT_EQ(orphan->GetMasterName(), "");
    orphan->SlaveInteract(Action::NextStage);  // a master's step still reaches it
    EXPECT_EQ(orphan->CurrentStageIndex(), 1);
}

}  // namespace
