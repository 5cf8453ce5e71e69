#include "mechanics/time_management/model/TM_Order.h"

#include "mechanics/time_management/model/TM_OrderManager.h"

namespace TimeManagement {

TM_Order::TM_Order() = default;  // TODO(model0)
TM_Order::TM_Order(TM_OrderManager* registry) : registry_(registry) {}  // TODO(model0)
TM_Order::~TM_Order() = default;  // TODO(model0)

}  // namespace TimeManagement
