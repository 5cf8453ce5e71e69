#include "mechanics/time_management/model/CustomerTarget.h"

#include "mechanics/time_management/model/TM_Customer.h"

namespace TimeManagement {

bool CustomerTarget::IsReserved() const { return customer.IsAlive() || virtualCustomer.IsAlive(); }

void CustomerTarget::Reserve(TM_Customer* who) { customer.Reset(who); }

}  // namespace TimeManagement
