#pragma once
#include <vector>

#include "framework/MechanicLevelData.h"

namespace Mechanics {

// The saved form shared by the board mechanics: one side-objective result per star.
class SideObjectivesLevelData : public MechanicLevelData {
public:
    void WriteMembers(Root::SaveJson& out) const override;
    void ReadMembers(const Root::SaveJson& in, Root::SaveReadReport& report) override;

    std::vector<int> sideObjectives{-1, -1, -1};
};

}  // namespace Mechanics
