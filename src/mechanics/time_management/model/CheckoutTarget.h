#pragma once
#include "mechanics/time_management/model/TM_OrderTarget.h"

namespace TimeManagement {

// Marks the register's own order target in the scene.
class CheckoutTarget : public TM_OrderTarget {};

}  // namespace TimeManagement
