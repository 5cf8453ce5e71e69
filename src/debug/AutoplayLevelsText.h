#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Root {

// The debug tools' text naming the levels the autoplay plays: empty (from the current level
// on), one story level number, or a range "first-last" of them.
struct AutoplayLevelsText {
    enum class Kind { FromCurrent, One, Range };
    Kind kind = Kind::FromCurrent;
    int first = 0, last = 0;  // One: first only

    // Nullopt, with the reason in error, when the text is none of the three.
    static std::optional<AutoplayLevelsText> Parse(std::string_view text, std::string& error);

    // The autoplay start: reads the text and hands it to the hint manager's autoplay. A text
    // that does not read, or names no level to play, is logged and starts nothing. The
    // FromCurrent form is left to the caller (the autoplay switch). True when a level starts.
    static bool Start(std::string_view text);
    static std::string ErrorLine(std::string_view error);

    bool operator==(const AutoplayLevelsText&) const = default;
};

}  // namespace Root
