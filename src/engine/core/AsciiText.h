#pragma once
#include <string>
#include <string_view>

namespace engine {

// Lower case of the ASCII letters only, whatever the process locale: names, keys and hex
// digests from data compare the same on every machine.
inline std::string AsciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace engine
