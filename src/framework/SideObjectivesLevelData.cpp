/*
 * Saves and restores the side-objective results under one key, which the writer and the reader
 * must spell alike.
 */
#include "framework/SideObjectivesLevelData.h"

namespace Mechanics {

void SideObjectivesLevelData::WriteMembers(Root::SaveJson& out) const { out["sideObjectives"] = sideObjectives; }

void SideObjectivesLevelData::ReadMembers(const Root::SaveJson& in, Root::SaveReadReport& report) {
    Root::ReadSaveMember(in, "sideObjectives", sideObjectives, report, ClassName());
}

}  // namespace Mechanics
