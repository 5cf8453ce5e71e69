/*
 * Saves and restores the template mechanic's one number; both methods must use the same key for it
 * to survive.
 */
#include "framework/E_LevelData.h"

#include "core/SaveJson.h"

namespace Example {

void E_LevelData::WriteMembers(Root::SaveJson& out) const { out["testValue"] = testValue; }

void E_LevelData::ReadMembers(const Root::SaveJson& in, Root::SaveReadReport& report) {
    Root::ReadSaveMember(in, "testValue", testValue, report, ClassNameText);
}

}  // namespace Example
