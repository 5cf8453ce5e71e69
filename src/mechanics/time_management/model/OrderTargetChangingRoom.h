#pragma once
#include "mechanics/time_management/model/OrderTargetOccupiable.h"

namespace TimeManagement {

// A changing room the customer walks into.
class OrderTargetChangingRoom : public OrderTargetOccupiable {
public:
    OrderTargetChangingRoom() { type = Type::ChangingRoom; }
};

}  // namespace TimeManagement
