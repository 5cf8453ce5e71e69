#include "mechanics/time_management/model/TM_OperativeActionManager.h"

#include <algorithm>

#include "mechanics/framework/TM_LevelData.h"
#include "mechanics/time_management/model/TM_ModelShell.h"

namespace TimeManagement {

std::vector<std::string> TM_OperativeActionManager::GetVisitedOperativeTargetNames(const std::string& levelName) {
    const TM_LevelData* record = ModelShell().LevelRecord(levelName);
    return record ? record->visitedOperativeTargets : std::vector<std::string>{};
}

void TM_OperativeActionManager::VisitOperativeTarget(const std::string& otName, const std::string& levelName) {
    TM_LevelData* record = ModelShell().LevelRecord(levelName);
    if (!record || otName.empty()) return;
    auto& visited = record->visitedOperativeTargets;
    if (std::find(visited.begin(), visited.end(), otName) == visited.end()) visited.push_back(otName);
}

void TM_OperativeActionManager::ActivateOperativeTargetAction(ActionOperativeTarget*) {}

}  // namespace TimeManagement
