#pragma once
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/ServiceCondition.h"

namespace TimeManagement {

class TM_Stocker;

// Blocks a service point by a stocker's count.
class ServiceConditionStocker : public ServiceCondition {
public:
    enum class ConditionType {
        Empty = 0,
        Full = 1,
        EqualsTargetCount = 2,
        GreaterThanTargetCount = 3,
        LessThanTargetCount = 4,
        NotEmpty = 5,
        NotFull = 6,
        NotEqualsTargetCount = 7,
        NotGreaterThanTargetCount = 8,
        NotLessThanTargetCount = 9
    };

    engine::Weak<TM_Stocker> _stocker;
    int _targetCount = 0;
    ConditionType _conditionType = ConditionType::Empty;

    // Compares the stocker's count with zero, its capacity or _targetCount; an unknown
    // condition, or no stocker, is met.
    bool CheckIfMet() const override;
};

}  // namespace TimeManagement
