/*
 * Checks the objective that counts arrivals at a path target. The hub reports a walker and a
 * target, and the arrival scores if the walker is a worker of the configured role and the target
 * is the main one or, with several targets allowed, a listed sub-target. One arrival can score
 * more than once, so the cases compare the final count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mechanics/time_management/guidance/objectives/ObjectiveFixture.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveReachTarget.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "story/PathWalker.h"
#include "story/ROOT_PathTarget.h"

namespace {

using namespace TimeManagement;
using objectives_test::ObjectiveFixture;

class ReachTargetTest : public ObjectiveFixture {
protected:
    TM_Operative* Worker(const std::string& name, TM_Operative::Role role) {
        auto* worker = world->CreateObject(name)->AddComponent<TM_Operative>();
        worker->role = role;
        return worker;
    }
    Root::ROOT_PathTarget* Target(const std::string& name) { return world->CreateObject(name)->AddComponent<Root::ROOT_PathTarget>(); }
};

TEST_F(ReachTargetTest, ArrivalsOfTheRolesWorkerAtTheTargetOrItsSubTargetsScore) {
    TM_Operative* chef = Worker("Chef", TM_Operative::Role::Main);
    TM_Operative* helper = Worker("Helper", TM_Operative::Role::Helper1);
    // A walker without a role, to show that the objective does not take every walker for a worker.
    Root::PathWalker* passerBy = world->CreateObject("Passer-by")->AddComponent<Root::PathWalker>();
    Root::ROOT_PathTarget* door = Target("Door");
    Root::ROOT_PathTarget* window = Target("Window");
    Root::ROOT_PathTarget* shelf = Target("Shelf");
    struct Arrival {
        Root::PathWalker* walker;
        Root::ROOT_PathTarget* target;
    };
    struct Case {
        const char* name;
        bool multiple;
        std::vector<std::string> subTargets;
        int goal;
        std::vector<Arrival> arrivals;
        int count;
    };
    // Each listing of a sub-target scores: "Window" listed twice gives 2 from one arrival. The
    // main target is the exception, as "Door" gives 1 although it is both the target and listed.
    // In the last case the doubled window could give 2, but the goal of 1 is met at the first
    // score and the count stays there, also after the arrival at the door.
    const Case cases[] = {
        {"the target scores once per arrival", false, {}, 5, {{chef, door}, {chef, door}}, 2},
        {"another role or a plain walker does not count", false, {}, 5, {{helper, door}, {passerBy, door}}, 0},
        {"sub-targets only with several targets", false, {"Window"}, 5, {{chef, window}}, 0},
        {"a sub-target scores", true, {"Window", "Shelf"}, 5, {{chef, window}, {chef, shelf}, {chef, door}}, 3},
        {"a sub-target listed twice scores twice", true, {"Window", "Window"}, 5, {{chef, window}}, 2},
        {"the target among the sub-targets scores once", true, {"Door", "Window"}, 5, {{chef, door}}, 1},
        {"the goal ends it", true, {"Window", "Window"}, 1, {{chef, window}, {chef, door}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* objective = AddObjective<SideObjectiveReachTarget>(c.name, c.goal);
        objective->operativeRole = TM_Operative::Role::Main;
        objective->targetName = "Door";
        // The sub-target names are filled in whatever this flag says, so the third case shows that
        // the flag alone decides whether they are used.
        objective->hasMultipleTargets = c.multiple;
        objective->subTargetNames = c.subTargets;
        objective->Init();
        for (const Arrival& a : c.arrivals) hub->OnPathWalkerReachedTarget(a.walker, a.target);
        EXPECT_EQ(objective->Count(), c.count);
        // The goal of 5 is above the counts of its cases, so only the last case, with a goal of 1,
        // expects completion.
        EXPECT_EQ(objective->IsComplete(), c.count >= c.goal);
        objective->Clear();
    }
}

}  // namespace
