#pragma once
#include "mechanics/time_management/model/TM_ServicePoint.h"

namespace TimeManagement {

// Marks the register's service point in the scene.
class CheckoutPoint : public TM_ServicePoint {};

}  // namespace TimeManagement
