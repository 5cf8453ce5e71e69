#pragma once
#include "mechanics/time_management/model/OrderTargetOccupiable.h"

namespace TimeManagement {

// A table: an occupiable place with the table type.
class OrderTargetTable : public OrderTargetOccupiable {};

}  // namespace TimeManagement
