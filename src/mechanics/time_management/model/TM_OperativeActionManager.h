#pragma once
#include <string>

#include "engine/core/Component.h"

namespace TimeManagement {

class TM_LevelData;

// Keeps the names of the worker targets used in a level in the level's record.
class TM_OperativeActionManager : public engine::Component {
public:
    // Adds the name once; nothing without a record or a name.
    void AddVisitedOperativeTarget(TM_LevelData* levelData, const std::string& targetName);
    bool IsOperativeTargetVisited(const TM_LevelData* levelData, const std::string& targetName) const;
};

}  // namespace TimeManagement
