#pragma once
#include "mechanics/time_management/model/TM_OrderTarget.h"

namespace TimeManagement {

// An order target for a simple service, shown as an icon.
class OrderTargetSimple : public TM_OrderTarget {};

}  // namespace TimeManagement
