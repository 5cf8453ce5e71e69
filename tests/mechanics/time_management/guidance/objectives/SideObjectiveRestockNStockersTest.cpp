/*
 * Plays short scripts of stocker events against a restock objective and compares the reported
 * progress and completions with a table. The cups and plates stockers are created once and shared
 * by the cases, while each case gets a fresh objective. Its fields are set before Init, the events
 * follow, and Clear ends the case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mechanics/time_management/guidance/objectives/ObjectiveFixture.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveRestockNStockers.h"
#include "mechanics/time_management/model/TM_Stocker.h"

namespace {

using namespace TimeManagement;
using objectives_test::ObjectiveFixture;

class RestockNStockersTest : public ObjectiveFixture {};

TEST_F(RestockNStockersTest, RestocksOfTheNamedStockerOrOfAnyScoreAndDecrementsNever) {
    TM_Stocker* cups = world->CreateObject("Cups")->AddComponent<TM_Stocker>();
    TM_Stocker* plates = world->CreateObject("Plates")->AddComponent<TM_Stocker>();
    enum Step { RestockCups, RestockPlates, DecrementCups };
    struct Case {
        const char* name;
        std::string stockerName;
        bool all;
        int goal;
        std::vector<Step> steps;
        std::vector<ObjectiveFixture::Progress> progress;
        std::vector<bool> outcomes;
    };
    // In the first case the plates are ignored and the two cup restocks give 1/2 and 2/2; the
    // decrement between them neither scores nor takes the count back. In the last case
    // countAllStockers overrides the name Cups, so the plates score too and the count ends at 2 of
    // 3 without a completion.
    const Case cases[] = {
        {"named", "Cups", false, 2, {RestockPlates, RestockCups, DecrementCups, RestockCups}, {{1, 2}, {2, 2}}, {true}},
        {"names are exact", "cups", false, 1, {RestockCups}, {}, {}},
        {"every stocker", "Cups", true, 3, {RestockPlates, RestockCups, DecrementCups}, {{1, 3}, {2, 3}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* objective = AddObjective<SideObjectiveRestockNStockers>(c.name, c.goal);
        objective->stockerName = c.stockerName;
        objective->countAllStockers = c.all;
        objective->Init();
        for (Step s : c.steps) {
            if (s == RestockCups) events->OnStockerRestocked(cups);
            if (s == RestockPlates) events->OnStockerRestocked(plates);
            if (s == DecrementCups) events->OnStockerDecrement(cups);
        }
        EXPECT_EQ(ProgressOf(objective), c.progress);
        EXPECT_EQ(CompletionsOf(objective), c.outcomes);
        objective->Clear();
    }
}

}  // namespace
