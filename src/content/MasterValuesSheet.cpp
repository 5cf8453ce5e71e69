/*
 * Looks up a value by name and converts its text, with a decimal comma, to a float.
 */
#include "content/MasterValuesSheet.h"

#include <algorithm>

#include "core/StringExtension.h"

namespace Root {

bool MasterValuesSheet::TryGetValue(std::string_view parameterName, float& value, float defaultValue) const {
    value = defaultValue;
    auto it = rows.find(parameterName);
    if (it == rows.end()) return false;
    std::string number(it->second);
    // "1,5" becomes "1.5"; "1,000.5" becomes "1.000.5", which does not parse.
    std::replace(number.begin(), number.end(), ',', '.');
    float parsed = 0;
    if (!StringExtension::TryParseFloat(number, parsed)) return false;
    value = parsed;
    return true;
}

}  // namespace Root
