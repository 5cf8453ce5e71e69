#pragma once
#include <string>

#include "framework/MechanicsEnum.h"

namespace Mechanics {

// How one mechanic is named in data (its key) and in code (its namespace).
struct MechanicsMetaData {
    MechanicsEnum mechanicsEnum = MechanicsEnum::NONE;
    std::string mechanicKey;
    std::string mechanicNamespace;
};

}  // namespace Mechanics
