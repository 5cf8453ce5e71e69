#pragma once
#include "framework/MechanicLevelData.h"

namespace Example {

// Saves no members; the key still has its own record so the level keeps its class.
class E_LevelData : public Mechanics::MechanicLevelData {
public:
    static constexpr std::string_view ClassNameText = "Example.E_LevelData";
    std::string_view ClassName() const override { return ClassNameText; }
};

}  // namespace Example
