#pragma once
#include <string_view>

#include "core/SaveJson.h"

namespace Mechanics {

// Base of a mechanic's saved record of one level. The save carries the record's class name
// so it reads back as the same class; only the registry's record classes can be made from it.
class MechanicLevelData {
public:
    virtual ~MechanicLevelData() = default;
    // Namespace-qualified with ".", as saved: "TimeManagement.TM_LevelData".
    virtual std::string_view ClassName() const = 0;
    virtual void WriteMembers(Root::SaveJson& /*out*/) const {}
    virtual void ReadMembers(const Root::SaveJson& /*in*/, Root::SaveReadReport& /*report*/) {}
};

}  // namespace Mechanics
