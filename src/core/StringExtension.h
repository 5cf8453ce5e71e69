#pragma once
#include <string>
#include <string_view>

namespace Root {

// Text helpers shared by the sheets, balance values and screens.
class StringExtension {
public:
    // Reads a number the way the sheets are written: "." is the decimal point and "," a
    // thousands separator; surrounding white space, a leading or trailing sign, parentheses for
    // a negative, an exponent and a currency sign are accepted. False for anything else and
    // for a value that does not fit a float.
    static bool TryParseFloat(std::string_view text, float& value);

    // Every "," counts as a point and only the last point is the decimal point; 0 when the
    // text is no number. Balance values are read this way.
    static float TryExtractingFloatFromString(std::string_view str);

    // Empty or only white space (space, tab, line breaks, vertical tab, form feed).
    static bool IsBlank(std::string_view text);

    // ASCII letters lower-cased, everything else kept (bundle names are built this way).
    static std::string ToLowerInvariant(std::string_view text);

    // A number in its default text form: the shortest text that reads back as the same
    // float ("12.5", "50", "0.3").
    static std::string NumberText(double value);
};

}  // namespace Root
