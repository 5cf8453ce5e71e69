#pragma once
#include <string>

#include "progress/SaveJson.h"

namespace Root {

// One named resource as saved. A value type: the copies kept per tag do not follow later changes.
struct ROOT_Resource {
    std::string name;
    InsertionOrderedSet<std::string> tags;
    int value = 0;

    bool operator==(const ROOT_Resource&) const = default;
};

SaveJson ToSaveJson(const ROOT_Resource& resource);
bool ReadSaveValue(const SaveJson& j, ROOT_Resource& out);

}  // namespace Root
