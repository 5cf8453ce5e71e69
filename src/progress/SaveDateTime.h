#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Root {

// Dates in saved progress: ISO 8601 date and time without a zone, whole seconds.
using SaveDateTime = std::chrono::sys_seconds;

// Year 1, January 1, midnight: the value of a date never set.
SaveDateTime MinSaveDateTime();
std::string FormatSaveDateTime(SaveDateTime time);
// Accepts "YYYY-MM-DDTHH:MM:SS" with an optional fraction of a second (dropped).
std::optional<SaveDateTime> ParseSaveDateTime(std::string_view text);

}  // namespace Root
