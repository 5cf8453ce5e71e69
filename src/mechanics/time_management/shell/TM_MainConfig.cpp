#include "mechanics/time_management/shell/TM_MainConfig.h"

namespace TimeManagement {

// TODO(reg)
void TM_MainConfig::Start() {}
// TODO(reg)
bool TM_MainConfig::CanEarnBonus(const std::string&) const { return true; }
// TODO(reg)
void TM_MainConfig::SetLevelsWithoutCombos(std::vector<std::string>) {}

}  // namespace TimeManagement
