#pragma once
#include <string>

#include "core/SaveJson.h"

namespace Root {

// One named resource as saved. A value type: a copy read from the store does not change it.
struct ROOT_Resource {
    ROOT_Resource() = default;
    ROOT_Resource(std::string n, int v) : name(std::move(n)), value(v) {}
    // Null tags give an empty set.
    ROOT_Resource(std::string n, int v, const InsertionOrderedSet<std::string>* t)
        : name(std::move(n)), tags(t ? *t : InsertionOrderedSet<std::string>{}), value(v) {}

    std::string name;
    InsertionOrderedSet<std::string> tags;
    int value = 0;

    bool operator==(const ROOT_Resource&) const = default;
};

SaveJson ToSaveJson(const ROOT_Resource& resource);
bool ReadSaveValue(const SaveJson& j, ROOT_Resource& out);

}  // namespace Root
