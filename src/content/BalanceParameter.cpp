#include "content/BalanceParameter.h"

#include <algorithm>
#include <cctype>

#include "core/StringExtension.h"

namespace Root {

float BalanceParameter::ValueF() const {
    if (!hasRead_ || readFrom_ != value) {
        read_ = StringExtension::TryExtractingFloatFromString(value);
        readFrom_ = value;
        hasRead_ = true;
    }
    return read_;
}

bool BalanceParameter::ValueB() const {
    if (value.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return false;
    std::string lower = value;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower != "false" && lower != "f";
}

}  // namespace Root
