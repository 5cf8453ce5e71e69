/*
 * Reads a balance text as a number or a flag, caching the number.
 */
#include "content/BalanceParameter.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/StringExtension.h"

namespace Root {

float BalanceParameter::ValueF() const {
    // `value` is public and can change without notice, so the cache compares texts instead of
    // relying on a setter.
    if (!hasRead_ || readFrom_ != value) {
        read_ = StringExtension::TryExtractingFloatFromString(value);
        readFrom_ = value;
        hasRead_ = true;
    }
    return read_;
}

bool BalanceParameter::ValueB() const {
    // Nothing is trimmed for the word tests below: "F" is false, but "f " with its trailing space
    // is true.
    if (value.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return false;
    // Asked every frame: the text is compared in any case without a lowered copy.
    const auto is = [this](std::string_view lowerWord) {
        return value.size() == lowerWord.size() &&
               std::equal(value.begin(), value.end(), lowerWord.begin(),
                          [](unsigned char c, char w) { return static_cast<char>(std::tolower(c)) == w; });
    };
    return !is("false") && !is("f");
}

}  // namespace Root
