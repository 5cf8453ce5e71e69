/*
 * Carries a level's three progress values to and from the save JSON. Each key stands once in the
 * writer and once in the reader, so a rename must change both.
 */
#include "framework/TM_LevelData.h"

namespace TimeManagement {

void TM_LevelData::WriteMembers(Root::SaveJson& out) const {
    out["critter"] = critter;
    out["products"] = products;
    out["visitedOperativeTargets"] = visitedOperativeTargets;
}

void TM_LevelData::ReadMembers(const Root::SaveJson& in, Root::SaveReadReport& report) {
    Root::ReadSaveMember(in, "critter", critter, report, ClassNameText);
    Root::ReadSaveMember(in, "products", products, report, ClassNameText);
    Root::ReadSaveMember(in, "visitedOperativeTargets", visitedOperativeTargets, report, ClassNameText);
}

}  // namespace TimeManagement
