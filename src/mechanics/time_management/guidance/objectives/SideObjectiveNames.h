#pragma once
#include <string>
#include <vector>

namespace TimeManagement::SideObjectiveNames {

// Names from level data are plain text: nothing in them is a pattern.

// An empty list means any name; otherwise the name must be one of the list, exactly.
bool InListOrAny(const std::vector<std::string>& names, const std::string& name);
// Some entry of names (checked in list order) begins objectName.
bool StartsWithAny(const std::vector<std::string>& names, const std::string& objectName);
// objectName is customerName, or holds customerName followed by "-" (a numbered copy,
// "Anna-2", also inside a longer name, "Old Anna-1"). An empty customerName names only an empty name.
bool IsCustomerOrCopy(const std::string& customerName, const std::string& objectName);

}  // namespace TimeManagement::SideObjectiveNames
