#pragma once
#include "mechanics/time_management/model/TM_OrderTarget.h"

namespace TimeManagement {

// A place where a customer group sits down.
class OrderTargetOccupiable : public TM_OrderTarget {
public:
    OrderTargetOccupiable() { type = Type::Table; }
};

}  // namespace TimeManagement
