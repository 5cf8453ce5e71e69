#pragma once
#include "framework/SideObjectivesLevelData.h"

namespace Match3 {

// The match-3 progress of one level.
class M3_LevelData : public Mechanics::SideObjectivesLevelData {
public:
    static constexpr std::string_view ClassNameText = "Match3.M3_LevelData";
    std::string_view ClassName() const override { return ClassNameText; }
};

}  // namespace Match3
