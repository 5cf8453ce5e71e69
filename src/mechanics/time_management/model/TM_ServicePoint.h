#pragma once
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/OperativeTarget.h"

namespace TimeManagement {

class TM_Customer;
class TM_OrderTarget;

// The worker's side of an order target, on the same object.
class TM_ServicePoint : public OperativeTarget {
public:
    engine::Weak<TM_OrderTarget> orderTarget;
    engine::Weak<TM_Customer> customer;
};

}  // namespace TimeManagement
