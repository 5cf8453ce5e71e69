#pragma once
#include "framework/SideObjectivesLevelData.h"

namespace Merge {

// The merge progress of one level.
class MRG_LevelData : public Mechanics::SideObjectivesLevelData {
public:
    static constexpr std::string_view ClassNameText = "Merge.MRG_LevelData";
    std::string_view ClassName() const override { return ClassNameText; }
};

}  // namespace Merge
