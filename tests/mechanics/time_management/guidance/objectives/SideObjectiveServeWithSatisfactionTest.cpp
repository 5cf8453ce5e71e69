/*
 * Checks an objective that scores a customer whose satisfaction at payment is at least a target
 * value. Each case feeds a series of satisfactions to a fresh objective, one new customer per
 * value, and compares progress and completions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "mechanics/time_management/guidance/objectives/ObjectiveFixture.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveServeWithSatisfaction.h"

namespace {

using namespace TimeManagement;
using objectives_test::ObjectiveFixture;

class ServeWithSatisfactionTest : public ObjectiveFixture {};

TEST_F(ServeWithSatisfactionTest, CustomersPayingAtOrAboveTheTargetScore) {
    struct Case {
        float target;
        int goal;
        std::vector<float> paying;
        std::vector<ObjectiveFixture::Progress> progress;
        std::vector<bool> outcomes;
    };
    // The bound is inclusive: with target 4, a value of 4 gives 1/2, 3.99 gives nothing and 5
    // gives 2/2. A target of 0 accepts even a satisfaction of 0.
    const Case cases[] = {
        {4.0f, 2, {4.0f, 3.99f, 5.0f}, {{1, 2}, {2, 2}}, {true}},
        {4.0f, 3, {3.5f, 0.0f}, {}, {}},
        {0.0f, 1, {0.0f}, {{1, 1}}, {true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        auto* objective = AddObjective<SideObjectiveServeWithSatisfaction>("Objective", c.goal);
        objective->targetSatisfaction = c.target;
        objective->Init();
        for (float satisfaction : c.paying) {
            TM_Customer* customer = AddCustomer("Anna");
            // Set before the event, because the score depends on the value the customer has when
            // the payment is reported.
            customer->satisfaction = satisfaction;
            events->OnCustomerPaid(customer);
        }
        EXPECT_EQ(ProgressOf(objective), c.progress);
        EXPECT_EQ(CompletionsOf(objective), c.outcomes);
        objective->Clear();
    }
}

}  // namespace
