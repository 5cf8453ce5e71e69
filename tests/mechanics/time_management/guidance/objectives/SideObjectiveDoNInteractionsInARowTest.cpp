/*
 * Sends series lengths on the event bus and checks which of them move the in-a-row objective
 * forward. A step scores when its type is the objective's own and its length has reached the
 * minimum, so the goal counts scoring steps, not whole series.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "mechanics/time_management/guidance/objectives/ObjectiveFixture.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveDoNInteractionsInARow.h"

namespace {

using namespace TimeManagement;
using objectives_test::ObjectiveFixture;

class DoNInteractionsInARowTest : public ObjectiveFixture {};

TEST_F(DoNInteractionsInARowTest, EveryStepOfALongEnoughSeriesOfTheTypeScores) {
    using Step = std::pair<InteractionType, int>;
    struct Case {
        const char* name;
        int minimum, goal;
        std::vector<Step> steps;
        std::vector<ObjectiveFixture::Progress> progress;
        std::vector<bool> outcomes;
    };
    // In the first case lengths 1 and 2 fall below the minimum of 3, while 3 and 4 score, which
    // gives 2 of 3 and no outcome yet. In the last case the second cleaning series must grow to 2
    // before it scores, but the point from the first series is kept.
    const Case cases[] = {
        {"each further step scores", 3, 3,
         {{InteractionType::Cleaning, 1}, {InteractionType::Cleaning, 2}, {InteractionType::Cleaning, 3}, {InteractionType::Cleaning, 4}},
         {{1, 3}, {2, 3}},
         {}},
        {"another type never scores", 1, 1, {{InteractionType::Service, 5}, {InteractionType::Checkout, 2}}, {}, {}},
        {"a new series starts short again", 2, 2,
         {{InteractionType::Cleaning, 2}, {InteractionType::Service, 1}, {InteractionType::Cleaning, 1}, {InteractionType::Cleaning, 2}},
         {{1, 2}, {2, 2}},
         {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* objective = AddObjective<SideObjectiveDoNInteractionsInARow>(c.name, c.goal);
        objective->interactionType = InteractionType::Cleaning;
        objective->minimumSeriesLength = c.minimum;
        objective->Init();
        for (const Step& s : c.steps) events->OnInteractionSeries(s.first, s.second);
        EXPECT_EQ(ProgressOf(objective), c.progress);
        EXPECT_EQ(CompletionsOf(objective), c.outcomes);
        objective->Clear();
    }
}

}  // namespace
