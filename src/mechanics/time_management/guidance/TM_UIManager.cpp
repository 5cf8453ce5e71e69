#include "mechanics/time_management/guidance/TM_UIManager.h"

namespace TimeManagement {

// TODO(reg)
bool TM_UIManager::CanPauseGame() const { return true; }

}  // namespace TimeManagement
