#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace TimeManagement {

// The mechanic's main configuration: the levels in which no bonus can be earned.
class TM_MainConfig : public engine::Component {
public:
    // Stores itself in the mechanic's configuration manager; reports a list never set.
    void Start() override;

    // False only for a level listed in _levelsWithoutCombos. A list never set allows every
    // level, as an empty one does: a forgotten field must not take bonuses from all levels.
    bool CanEarnBonus(const std::string& levelID) const;

    const std::vector<std::string>& LevelsWithoutCombos() const { return _levelsWithoutCombos; }
    // The scene field's setter: marks the list as configured.
    void SetLevelsWithoutCombos(std::vector<std::string> levels);
    bool HasLevelsWithoutCombos() const { return levelsWithoutCombosSet_; }

private:
    std::vector<std::string> _levelsWithoutCombos;
    bool levelsWithoutCombosSet_ = false;
};

}  // namespace TimeManagement
