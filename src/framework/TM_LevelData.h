#pragma once
#include <string>
#include <vector>

#include "framework/MechanicLevelData.h"

namespace TimeManagement {

// Time-management progress of one level.
class TM_LevelData : public Mechanics::MechanicLevelData {
public:
    static constexpr std::string_view ClassNameText = "TimeManagement.TM_LevelData";
    std::string_view ClassName() const override { return ClassNameText; }
    void WriteMembers(Root::SaveJson& out) const override;
    void ReadMembers(const Root::SaveJson& in, Root::SaveReadReport& report) override;

    int critter = -1;  // highest difficulty at which the critter was found; -1 never
    std::vector<int> products;
    std::vector<std::string> visitedOperativeTargets;
};

}  // namespace TimeManagement
