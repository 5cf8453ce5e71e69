#include "mechanics/time_management/shell/TM_EventManager.h"

namespace TimeManagement {

// TODO(reg): the log writers read the model's objects; they follow once its headers are in.
void TM_EventManager::Init() { initialized_ = true; }

}  // namespace TimeManagement
