#include "mechanics/time_management/model/TM_Customer.h"

#include "mechanics/time_management/model/TM_Order.h"

namespace TimeManagement {

TM_Customer::TM_Customer() = default;
TM_Customer::~TM_Customer() = default;

}  // namespace TimeManagement
