#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// What a message may carry into the console, listeners and files: names and values read from
// outside can hold anything. Invalid UTF-8, NUL and control bytes other than line break and
// tab become "\xNN"; past maxBytes the text is cut at a character, with a note of how much
// was left out. Log::Write applies it to every message.
inline constexpr std::size_t kMaxLogMessageBytes = 4096;
std::string PrintableLogText(std::string_view text, std::size_t maxBytes = kMaxLogMessageBytes);
// True when PrintableLogText would return the text unchanged.
bool IsPrintableLogText(std::string_view text, std::size_t maxBytes = kMaxLogMessageBytes);

}  // namespace engine
