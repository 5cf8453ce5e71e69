/*
 * Converts tile types to names and back through the shared name table, where a type's position is
 * its value plus one.
 */
#include "mechanics/match3/M3_NodeTypeEnum.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Match3 {

std::string_view NameOf(M3_NodeTypeEnum type) {
    // Empty (-1) lands on index 0 and Skull (1) on index 2; a value outside the table gives an
    // empty view.
    const int index = static_cast<int>(type) + 1;
    if (index < 0 || index >= static_cast<int>(M3_NodeTypeNames.size())) return {};
    return M3_NodeTypeNames[static_cast<size_t>(index)];
}

std::optional<M3_NodeTypeEnum> ParseNodeType(std::string_view text) {
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    for (size_t i = 0; i < M3_NodeTypeNames.size(); ++i) {
        const std::string_view name = M3_NodeTypeNames[i];
        if (name.size() == text.size() &&
            std::equal(name.begin(), name.end(), text.begin(), [&](char a, char b) { return lower(a) == lower(b); }))
            return static_cast<M3_NodeTypeEnum>(static_cast<int>(i) - 1);
    }
    // A number names a type only when one has that value: a draw or a grid never holds a 42.
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // Requiring the parse to reach the end refuses text such as "7x", while "-1" gives Empty. The
    // bounds repeat the enum's first and last values and have to change with them.
    if (error == std::errc() && at == end && !text.empty() && value >= -1 && value <= 9)
        return static_cast<M3_NodeTypeEnum>(value);
    return std::nullopt;
}

}  // namespace Match3
