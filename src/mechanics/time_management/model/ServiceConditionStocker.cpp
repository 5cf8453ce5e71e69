/*
 * Turns a stocker's current stock into a yes or no for a service point. The count and the capacity
 * are read again at each call, so the answer follows the stock without any notification.
 */
#include "mechanics/time_management/model/ServiceConditionStocker.h"

#include "mechanics/time_management/model/TM_Stocker.h"

namespace TimeManagement {

bool ServiceConditionStocker::CheckIfMet() const {
    // No stocker to count: nothing to block on (scene configuration left it out).
    const TM_Stocker* stocker = _stocker.Get();
    if (!stocker) return true;
    const int c = stocker->Count();
    const int m = stocker->MaxCount();
    const int t = _targetCount;
    // With a count of 3, a capacity of 5 and a target of 3, EqualsTargetCount and
    // NotGreaterThanTargetCount are met, while Full and GreaterThanTargetCount are not.
    switch (_conditionType) {
        case ConditionType::Empty: return c == 0;
        case ConditionType::Full: return c == m;
        case ConditionType::EqualsTargetCount: return c == t;
        case ConditionType::GreaterThanTargetCount: return c > t;
        case ConditionType::LessThanTargetCount: return c < t;
        case ConditionType::NotEmpty: return c != 0;
        case ConditionType::NotFull: return c != m;
        case ConditionType::NotEqualsTargetCount: return c != t;
        case ConditionType::NotGreaterThanTargetCount: return c <= t;
        case ConditionType::NotLessThanTargetCount: return c >= t;
    }
    return true;
}

}  // namespace TimeManagement
