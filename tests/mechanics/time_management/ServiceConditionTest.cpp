/*
 * Checks how a service condition judges the number of items in a stocker. One test runs a table of
 * conditions and counts through a single stocker and condition pair, changing both before each
 * check; the other covers the cases where there is nothing to compare, which count as met. The
 * condition holds no result of its own between checks, so a change to the stocker shows in the
 * next CheckIfMet call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mechanics/time_management/model/ServiceConditionStocker.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "ModelFixture.h"

using namespace TimeManagement;
using Condition = ServiceConditionStocker::ConditionType;

namespace {

class ServiceConditionTest : public tmtest::ModelFixture {};

// One row of the table: the comparison, the stocker's count and the expected answer.
struct ConditionCase {
    Condition condition;
    int count;
    bool met;
};

// A stocker of capacity 4 and a target count of 2.
TEST_F(ServiceConditionTest, EachConditionComparesTheStockersCount) {
    // Counts sit right at the edge of each comparison: with a target of 2, "greater than" holds at
    // 3 but not at 2, and "not greater than" the other way round.
    const std::vector<ConditionCase> cases = {
        {Condition::Empty, 0, true},
        {Condition::Empty, 1, false},
        {Condition::Full, 4, true},
        {Condition::Full, 3, false},
        {Condition::EqualsTargetCount, 2, true},
        {Condition::EqualsTargetCount, 3, false},
        {Condition::GreaterThanTargetCount, 3, true},
        {Condition::GreaterThanTargetCount, 2, false},
        {Condition::LessThanTargetCount, 0, true},
        {Condition::LessThanTargetCount, 1, true},
        {Condition::LessThanTargetCount, 2, false},
        {Condition::LessThanTargetCount, 4, false},
        {Condition::NotEmpty, 1, true},
        {Condition::NotEmpty, 0, false},
        {Condition::NotFull, 3, true},
        {Condition::NotFull, 4, false},
        {Condition::NotEqualsTargetCount, 1, true},
        {Condition::NotEqualsTargetCount, 2, false},
        {Condition::NotGreaterThanTargetCount, 2, true},
        {Condition::NotGreaterThanTargetCount, 3, false},
        {Condition::NotLessThanTargetCount, 2, true},
        {Condition::NotLessThanTargetCount, 1, false},
    };
    auto* stocker = Make<TM_Stocker>("shelf");
    stocker->maxCount = 4;
    auto* condition = stocker->GetGameObject().AddComponent<ServiceConditionStocker>();
    condition->_stocker.Reset(stocker);
    condition->_targetCount = 2;
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE("condition " + std::to_string(static_cast<int>(c.condition)) + " count " + std::to_string(c.count));
        condition->_conditionType = c.condition;
        stocker->SetCounter(c.count);
        // Confirms that the stocker really took the count; otherwise the row would be judged
        // against a different number than the one it lists.
        ASSERT_EQ(stocker->Count(), c.count);
        EXPECT_EQ(condition->CheckIfMet(), c.met);
    }
}

TEST_F(ServiceConditionTest, AnUnknownConditionOrAMissingStockerIsMet) {
    auto* stocker = Make<TM_Stocker>("shelf");
    auto* condition = stocker->GetGameObject().AddComponent<ServiceConditionStocker>();
    condition->_stocker.Reset(stocker);
    stocker->SetCounter(1);
    // 42 matches no enumerator, so this reaches the fallback, which lets the service go ahead.
    condition->_conditionType = static_cast<Condition>(42);
    EXPECT_TRUE(condition->CheckIfMet());
    // With one item in stock, Empty is not met. This shows that the stocker is being read, so the
    // true result after the reference is cleared comes from the missing stocker alone.
    condition->_conditionType = Condition::Empty;
    EXPECT_FALSE(condition->CheckIfMet());
    condition->_stocker.Reset();
    EXPECT_TRUE(condition->CheckIfMet());
}

}  // namespace
