#pragma once
#include <string>

namespace Root {

// Marks a field whose editor offers the entries of the named list; nothing at run time.
struct ListToDropdown {
    explicit ListToDropdown(std::string propertyName) : PropertyName(std::move(propertyName)) {}
    std::string PropertyName;
};

}  // namespace Root
