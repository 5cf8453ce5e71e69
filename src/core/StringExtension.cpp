/*
 * Turns sheet and balance text into floats and back without depending on the process locale.
 * TryParseFloat peels brackets, signs and currency off both ends, rebuilds the rest as a plain
 * number and converts that. TryExtractingFloatFromString first rewrites the separators and then
 * goes through the same parser, so both refuse the same malformed text.
 */
#include "core/StringExtension.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/AsciiText.h"

namespace Root {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Currency signs of the two cultures the sheets are written in.
bool EatCurrency(std::string_view& s, bool atFront) {
    for (std::string_view sign : {std::string_view("\xC2\xA4"), std::string_view("\xC2\xA3"), std::string_view("$")}) {
        // The whole sign is removed at once, since some signs take more than one byte.
        if (atFront && s.starts_with(sign)) {
            s.remove_prefix(sign.size());
            return true;
        }
        if (!atFront && s.ends_with(sign)) {
            s.remove_suffix(sign.size());
            return true;
        }
    }
    return false;
}

// Leaves negative untouched when no sign is there, so a later failed attempt cannot undo a sign
// already read.
bool EatSign(std::string_view& s, bool atFront, bool& negative) {
    if (s.empty()) return false;
    const char c = atFront ? s.front() : s.back();
    if (c != '+' && c != '-') return false;
    negative = c == '-';
    if (atFront) s.remove_prefix(1);
    else s.remove_suffix(1);
    return true;
}

}  // namespace

bool StringExtension::TryParseFloat(std::string_view text, float& value) {
    std::string_view s = Trim(text);
    bool negative = false, signSeen = false, parens = false;
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') {
        parens = true;
        s = Trim(s.substr(1, s.size() - 2));
    }
    // Sign and currency sign may come in either order at either end.
    for (int i = 0; i < 2; ++i) {
        if (!signSeen && EatSign(s, true, negative)) signSeen = true;
        else if (EatCurrency(s, true)) {
        }
        s = Trim(s);
    }
    for (int i = 0; i < 2; ++i) {
        if (!signSeen && EatSign(s, false, negative)) signSeen = true;
        else if (EatCurrency(s, false)) {
        }
        s = Trim(s);
    }
    // Brackets already mean negative, so "(5)" is -5 but "(-5)" is refused.
    if (parens && signSeen) return false;

    std::string clean;
    clean.reserve(s.size() + 1);
    clean += negative || parens ? '-' : '+';
    size_t i = 0;
    bool digits = false;
    // Commas are dropped without checking the group size, so "1,234" and "12,34" both give 1234.
    // One before the first digit stops the scan, and ",5" is refused.
    for (; i < s.size() && (IsDigit(s[i]) || (s[i] == ',' && digits)); ++i) {
        if (s[i] == ',') continue;
        clean += s[i];
        digits = true;
    }
    if (i < s.size() && s[i] == '.') {
        clean += '.';
        for (++i; i < s.size() && IsDigit(s[i]); ++i) {
            clean += s[i];
            digits = true;
        }
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        clean += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean += s[i++];
        bool expDigits = false;
        for (; i < s.size() && IsDigit(s[i]); ++i) {
            clean += s[i];
            expDigits = true;
        }
        if (!expDigits) return false;
    }
    // Anything left over, such as a unit in "5 kg", refuses the whole text.
    if (i != s.size()) return false;

    // from_chars, not strtof: the decimal point is "." whatever the process locale says. It
    // takes no "+", so the sign goes on afterwards; a double, so a value too small for a float
    // still reads (as 0 or nearly).
    double parsed = 0;
    // Index 0 holds the sign, so conversion starts after it. The parsed number is then a
    // magnitude, and one upper bound serves both signs.
    const char* first = clean.data() + 1;
    const char* last = clean.data() + clean.size();
    auto [end, error] = std::from_chars(first, last, parsed, std::chars_format::general);
    // An overflowing value is refused rather than read as infinity.
    if (error != std::errc() || end != last || !(parsed <= std::numeric_limits<float>::max())) return false;
    value = static_cast<float>(clean[0] == '-' ? -parsed : parsed);
    return true;
}

float StringExtension::TryExtractingFloatFromString(std::string_view str) {
    std::string text(str);
    for (char& c : text)
        if (c == ',') c = '.';
    // With every comma now a point, "1.234,5" becomes "1.234.5" and then "1234.5". A lone comma is
    // decimal here: "1,234" gives 1.234, where TryParseFloat gives 1234.
    const size_t last = text.rfind('.');
    if (last != std::string::npos) {
        std::string kept;
        kept.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] != '.' || i == last) kept += text[i];
        text = std::move(kept);
    }
    float value = 0;
    return TryParseFloat(text, value) ? value : 0.0f;
}

bool StringExtension::IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

std::string StringExtension::ToLowerInvariant(std::string_view text) {
    return engine::AsciiLower(text);
}

std::string StringExtension::NumberText(double value) {
    char buffer[32];
    // Narrowing to float first keeps double noise out: 0.30000000000000004 prints as "0.3".
    // to_chars writes no terminator, so the string is built from the end pointer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
    return std::string(buffer, result.ptr);
}

}  // namespace Root
