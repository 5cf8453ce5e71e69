#include "mechanics/time_management/shell/TM_MainManager.h"

namespace TimeManagement {

// TODO(reg)
engine::Routine TM_MainManager::LoadLocation() { co_return; }

}  // namespace TimeManagement
