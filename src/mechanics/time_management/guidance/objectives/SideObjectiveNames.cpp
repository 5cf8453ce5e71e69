/*
 * Plain, case-sensitive string comparisons that the objectives use to filter events by object
 * name.
 */
#include "mechanics/time_management/guidance/objectives/SideObjectiveNames.h"

#include <algorithm>

namespace TimeManagement::SideObjectiveNames {

bool InListOrAny(const std::vector<std::string>& names, const std::string& name) {
    return names.empty() || std::find(names.begin(), names.end(), name) != names.end();
}

// Unlike InListOrAny, an empty list matches nothing, while an empty entry begins every name.
bool StartsWithAny(const std::vector<std::string>& names, const std::string& objectName) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return objectName.starts_with(n); });
}

bool IsCustomerOrCopy(const std::string& customerName, const std::string& objectName) {
    // Tested first, so two empty names match before the empty-name guard below refuses.
    if (objectName == customerName) return true;
    // Without a name, "-" alone would make every numbered customer a copy.
    return !customerName.empty() && objectName.find(customerName + "-") != std::string::npos;
}

}  // namespace TimeManagement::SideObjectiveNames
