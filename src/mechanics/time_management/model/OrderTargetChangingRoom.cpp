#include "mechanics/time_management/model/OrderTargetChangingRoom.h"

namespace TimeManagement {

engine::Routine OrderTargetChangingRoom::Consume() { co_return; }

}  // namespace TimeManagement
