#include "mechanics/time_management/model/TM_OperativeActionManager.h"

#include <algorithm>

#include "mechanics/framework/TM_LevelData.h"

namespace TimeManagement {

void TM_OperativeActionManager::AddVisitedOperativeTarget(TM_LevelData* levelData, const std::string& targetName) {
    if (!levelData || targetName.empty() || IsOperativeTargetVisited(levelData, targetName)) return;
    levelData->visitedOperativeTargets.push_back(targetName);
}

bool TM_OperativeActionManager::IsOperativeTargetVisited(const TM_LevelData* levelData, const std::string& targetName) const {
    if (!levelData) return false;
    const auto& visited = levelData->visitedOperativeTargets;
    return std::find(visited.begin(), visited.end(), targetName) != visited.end();
}

}  // namespace TimeManagement
