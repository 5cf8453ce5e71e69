#include "mechanics/time_management/shell/TM_BalanceManager.h"

namespace TimeManagement {

// TODO(reg)
float TM_BalanceManager::GetSatisfactionDropSpeed(const std::string&, engine::GameObject*) { return {}; }
// TODO(reg)
float TM_BalanceManager::GetThinkingTime(const std::string&, engine::GameObject*) { return {}; }

}  // namespace TimeManagement
