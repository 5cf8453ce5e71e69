#pragma once
#include "mechanics/time_management/model/OrderTargetOccupiable.h"

namespace TimeManagement {

// A table.
class OrderTargetTable : public OrderTargetOccupiable {};

}  // namespace TimeManagement
