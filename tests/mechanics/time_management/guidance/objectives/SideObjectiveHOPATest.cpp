/*
 * Sends found hidden objects on the hub and checks that each one moves the objective by one until
 * its goal is met.
 */
#include <gtest/gtest.h>

#include <vector>

#include "mechanics/time_management/guidance/objectives/ObjectiveFixture.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveHOPA.h"
#include "minigames/HiddenObject.h"

namespace {

using namespace TimeManagement;
using objectives_test::ObjectiveFixture;

class HOPATest : public ObjectiveFixture {};

TEST_F(HOPATest, EveryHiddenObjectFoundOnTheHubScores) {
    auto* key = world->CreateObject("Key")->AddComponent<Root::HiddenObject>();
    auto* ring = world->CreateObject("Ring")->AddComponent<Root::HiddenObject>();
    struct Case {
        int goal;
        std::vector<Root::HiddenObject*> found;
        std::vector<ObjectiveFixture::Progress> progress;
        std::vector<bool> outcomes;
    };
    // With a goal of 2 the third find comes too late: it adds no report and no second outcome.
    // With a goal of 3 one find leaves the objective open. The last case sends nothing, which
    // shows that Init by itself reports no progress and no outcome.
    const Case cases[] = {
        {2, {key, ring, key}, {{1, 2}, {2, 2}}, {true}},
        {3, {ring}, {{1, 3}}, {}},
        {1, {}, {}, {}},
    };
    for (const Case& c : cases) {
        auto* objective = AddObjective<SideObjectiveHOPA>("Objective", c.goal);
        objective->Init();
        for (Root::HiddenObject* o : c.found) hub->OnHiddenObjectFound(o);
        EXPECT_EQ(ProgressOf(objective), c.progress) << "goal " << c.goal;
        EXPECT_EQ(CompletionsOf(objective), c.outcomes) << "goal " << c.goal;
        objective->Clear();
    }
}

}  // namespace
