/*
 * Checks which customers an objective about one named character counts, and how order results turn
 * into progress and a final outcome. Both tests walk a table: a new objective is given its name,
 * initialised, fed completed orders through the fixture's events, compared and cleared. The first
 * test looks at name matching alone, the second at scoring and completion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mechanics/time_management/guidance/objectives/ObjectiveFixture.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveServeCharacterNTimes.h"

namespace {

using namespace TimeManagement;
using objectives_test::ObjectiveFixture;

class ServeCharacterNTimesTest : public ObjectiveFixture {};

TEST_F(ServeCharacterNTimesTest, TheCharacterAndItsNumberedCopiesCountOthersDoNot) {
    struct Case {
        std::string customerName;
        std::string customer;
        bool counts;
    };
    // A customer matches by the exact name, or by the name followed by a hyphen and a number, even
    // with other text in front: "Old Anna-1" counts for "Anna". "Annabel" and "Anna 2" lack the
    // hyphenated number, and case matters.
    const Case cases[] = {
        {"Anna", "Anna", true},
        {"Anna", "Anna-2", true},
        {"Anna", "Old Anna-1", true},
        {"Anna", "Annabel", false},
        {"Anna", "anna-2", false},
        {"Anna", "Anna 2", false},
        // Names are text, never patterns: dots, brackets and stars stand for themselves.
        {"A.na", "Anna-1", false},
        {"A.na", "A.na-1", true},
        {"Bob (old)", "Bob (old)-3", true},
        {"Bob (old)", "Bob old-3", false},
        {"[", "[-1", true},
        {"*", "Anna-1", false},
        // No name: every customer counts.
        {"", "Rob-7", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.customerName + " / " + c.customer);
        // With a goal of 2, the single order of a case can never complete the objective, so only
        // the count is at stake.
        auto* objective = AddObjective<SideObjectiveServeCharacterNTimes>("Objective", 2);
        objective->customerName = c.customerName;
        objective->Init();
        events->OnOrderComplete(AddOrder(AddCustomer(c.customer), {}), true);
        EXPECT_EQ(objective->Count(), c.counts ? 1 : 0);
        // NamesCustomer is compared only when a name is set; with an empty name the case covers
        // the count alone.
        if (!c.customerName.empty()) {
            EXPECT_EQ(objective->NamesCustomer(c.customer), c.counts);
        }
        objective->Clear();
    }
}

TEST_F(ServeCharacterNTimesTest, OnlySuccessfulOrdersScoreAndTheGoalEndsItWithTheOrdersOutcome) {
    struct Order {
        const char* customer;
        bool success;
    };
    struct Case {
        const char* name;
        int goal;
        std::vector<Order> orders;
        std::vector<ObjectiveFixture::Progress> progress;
        std::vector<bool> outcomes;
    };
    // In the first case Anna-1 gives 1/2, the failed Anna-2 and the unrelated Rob give nothing,
    // and Anna-3 gives 2/2 with a successful end. With goal 0, Rob's failed order ends the
    // objective at once, so Anna's later success adds no progress.
    const Case cases[] = {
        {"two served orders reach the goal", 2, {{"Anna-1", true}, {"Anna-2", false}, {"Rob", true}, {"Anna-3", true}}, {{1, 2}, {2, 2}}, {true}},
        {"a failed order before the goal changes nothing", 2, {{"Anna-1", false}, {"Anna-1", true}}, {{1, 2}}, {}},
        // A goal already met ends the objective with the next order's outcome.
        {"goal 0 ends with a failed order", 0, {{"Rob", false}, {"Anna", true}}, {}, {false}},
        {"goal 0 ends with a served order", 0, {{"Anna", true}}, {{1, 0}}, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* objective = AddObjective<SideObjectiveServeCharacterNTimes>(c.name, c.goal);
        objective->customerName = "Anna";
        objective->Init();
        for (const Order& o : c.orders) events->OnOrderComplete(AddOrder(AddCustomer(o.customer), {}), o.success);
        EXPECT_EQ(ProgressOf(objective), c.progress);
        EXPECT_EQ(CompletionsOf(objective), c.outcomes);
        objective->Clear();
    }
}

}  // namespace
