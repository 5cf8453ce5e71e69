/*
 * Holds the list of levels that give no bonus and answers lookups against it; the list has to be
 * set before Start runs to avoid the warning, though lookups work either way.
 */
#include "mechanics/time_management/shell/TM_MainConfig.h"

#include <algorithm>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "mechanics/time_management/shell/TM_ConfigManager.h"

namespace TimeManagement {

void TM_MainConfig::Start() {
    if (TM_ConfigManager* manager = Root::Reach<TM_ConfigManager>()) manager->SetMainConfig(this);
    if (!levelsWithoutCombosSet_)
        Root::ROOT_DebugManager::PromptWarning("TM_MainConfig: _levelsWithoutCombos is not set; bonuses are allowed in every level.");
}

bool TM_MainConfig::CanEarnBonus(const std::string& levelID) const {
    return std::find(_levelsWithoutCombos.begin(), _levelsWithoutCombos.end(), levelID) == _levelsWithoutCombos.end();
}

void TM_MainConfig::SetLevelsWithoutCombos(std::vector<std::string> levels) {
    // Replaces the earlier list whole; an empty list still counts as set, so Start stays silent.
    _levelsWithoutCombos = std::move(levels);
    levelsWithoutCombosSet_ = true;
}

}  // namespace TimeManagement
