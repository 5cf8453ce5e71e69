#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Merge {

// The merge scene's settings: the configuration document's worksheet names and the level's
// switches. Values set in the scene take the place of these defaults.
class MRG_MainConfig : public engine::Component {
public:
    std::string LevelsWorksheet = "Levels";
    std::string PiecesWorksheet = "Pieces";
    std::string ProductableWorksheet = "Productable";
    std::string EnergyOrbWorksheet = "EnergyOrb";
    std::string CoinWorksheet = "Coin";
    std::string HierarchyWorksheet = "Hierarchies";
    std::string ObjectivesWorksheet = "Objectives";
    std::string LevelModifiersWorksheet = "LevelModifiers";
    std::string LevelSettingsWorksheet = "LevelSettings";
    std::string SoftFailWorksheet = "LevelSoftFails";
    // Seconds without a move before a hint shows.
    float HintOffsetTime = 5;
    bool EnableSoftFail = false;

    // Hands itself to the configuration manager.
    void Start() override;
};

}  // namespace Merge
