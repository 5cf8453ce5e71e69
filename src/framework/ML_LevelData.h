#pragma once
#include "framework/MechanicLevelData.h"

namespace MysteryLocation {

// Saves no members; the key still has its own record so the level keeps its class.
class ML_LevelData : public Mechanics::MechanicLevelData {
public:
    static constexpr std::string_view ClassNameText = "MysteryLocation.ML_LevelData";
    std::string_view ClassName() const override { return ClassNameText; }
};

}  // namespace MysteryLocation
