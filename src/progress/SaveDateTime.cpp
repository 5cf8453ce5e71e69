/*
 * Converts save dates to and from one fixed text layout, with no time zone on either side. For
 * years 0 to 9999 a formatted date parses back to the same second.
 */
#include "progress/SaveDateTime.h"

#include <cctype>
#include <cstdio>

namespace Root {

using namespace std::chrono;

SaveDateTime MinSaveDateTime() { return sys_days{year{1} / January / 1}; }

std::string FormatSaveDateTime(SaveDateTime time) {
    // Rounds down to midnight, so the rest is never negative, also for dates before 1970.
    const sys_days day = floor<days>(time);
    const year_month_day ymd{day};
    const hh_mm_ss hms{time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return text;
}

std::optional<SaveDateTime> ParseSaveDateTime(std::string_view text) {
    // Fixed layout: 0000-00-00T00:00:00
    static constexpr std::string_view layout = "0000-00-00T00:00:00";
    // Lets the loop below index the text without a bounds check.
    if (text.size() < layout.size()) return std::nullopt;
    for (size_t i = 0; i < layout.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        // A 0 in the layout stands for any digit; the other characters must match exactly.
        if (layout[i] == '0' ? !digit : text[i] != layout[i]) return std::nullopt;
    }
    std::string_view rest = text.substr(layout.size());
    if (!rest.empty()) {
        // A fraction needs at least one digit: ".5" passes and is dropped, a lone "." fails.
        if (rest[0] != '.' || rest.size() == 1) return std::nullopt;
        for (char c : rest.substr(1))
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
    auto number = [&](size_t from, size_t count) {
        int n = 0;
        for (size_t i = from; i < from + count; ++i) n = n * 10 + (text[i] - '0');
        return n;
    };
    const year_month_day ymd{year{number(0, 4)}, month{static_cast<unsigned>(number(5, 2))},
                             day{static_cast<unsigned>(number(8, 2))}};
    const int h = number(11, 2), m = number(14, 2), s = number(17, 2);
    // The digits alone do not make a date: ok() refuses 2023-02-29 or month 13, and 24:00:00 and a
    // leap second 60 fail too.
    if (!ymd.ok() || h > 23 || m > 59 || s > 59) return std::nullopt;
    return sys_days{ymd} + hours{h} + minutes{m} + seconds{s};
}

}  // namespace Root
