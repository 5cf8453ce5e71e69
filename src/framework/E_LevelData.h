#pragma once
#include "framework/MechanicLevelData.h"

namespace Example {

// The template's own part of a level's saved record: one number, to show where a mechanic
// keeps what it saves per level.
class E_LevelData : public Mechanics::MechanicLevelData {
public:
    static constexpr std::string_view ClassNameText = "Example.E_LevelData";
    std::string_view ClassName() const override { return ClassNameText; }
    void WriteMembers(Root::SaveJson& out) const override;
    void ReadMembers(const Root::SaveJson& in, Root::SaveReadReport& report) override;

    int testValue = 0;
};

}  // namespace Example
