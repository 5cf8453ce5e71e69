#pragma once
#include "mechanics/time_management/model/OrderTargetTable.h"

namespace TimeManagement {

// A boat the group rows away in and comes back with.
class OrderTargetBoat : public OrderTargetTable {};

}  // namespace TimeManagement
