#pragma once
#include "framework/MechanicLevelData.h"

namespace HackNSlash {

// Saves no members; the key still has its own record so the level keeps its class.
class HnS_LevelData : public Mechanics::MechanicLevelData {
public:
    static constexpr std::string_view ClassNameText = "HackNSlash.HnS_LevelData";
    std::string_view ClassName() const override { return ClassNameText; }
};

}  // namespace HackNSlash
