/*
 * Turns text with inline tags (b, i, br, color, size) into a list of spans that each have one
 * style, size and colour, and measures text against a width limit. ParseRichText scans once from
 * left to right, collecting characters and closing a span whenever a tag changes the look. Tag
 * values go through ParseRichColor and ParseSize. A tag that is not understood is no error: it
 * stays in the output as ordinary text.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace engine {

namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// bytes of non-ASCII text can be where char is signed.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Strips one pair of matching quotes. A lone quote character is kept, hence the length check.
std::string_view Unquote(std::string_view s) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) return s.substr(1, s.size() - 2);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    const char* name;
    Color color;
};

// Maps a channel of 0 to 255 onto 0 to 1, so k(128) is about 0.502.
constexpr float k(int v) { return static_cast<float>(v) / 255.0f; }

// The names script writers use in sheets and log lines.
constexpr std::array<NamedColor, 23> kNamedColors = {{
    {"black", {0, 0, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"brown", {k(165), k(42), k(42), 1}},
    {"cyan", {0, 1, 1, 1}},
    {"aqua", {0, 1, 1, 1}},
    {"darkblue", {0, 0, k(160), 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"green", {0, k(128), 0, 1}},
    {"grey", {k(128), k(128), k(128), 1}},
    {"gray", {k(128), k(128), k(128), 1}},
    {"lightblue", {k(173), k(216), k(230), 1}},
    {"lime", {0, 1, 0, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"maroon", {k(128), 0, 0, 1}},
    {"navy", {0, 0, k(128), 1}},
    {"olive", {k(128), k(128), 0, 1}},
    {"orange", {1, k(165), 0, 1}},
    {"purple", {k(128), 0, k(128), 1}},
    {"red", {1, 0, 0, 1}},
    {"silver", {k(192), k(192), k(192), 1}},
    {"teal", {0, k(128), k(128), 1}},
    {"white", {1, 1, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
}};

// Whole decimal number, with an optional sign when signs are allowed.
bool ParseInt(std::string_view s, int& out) {
    // Six characters at most, sign included, so the value cannot overflow an int.
    if (s.empty() || s.size() > 6) return false;
    // from_chars accepts a minus sign but not a plus sign.
    if (s.front() == '+') s.remove_prefix(1);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole string must be used up, so "12px" fails.
    return ec == std::errc() && end == s.data() + s.size();
}

// The new size a <size=...> value gives, or false.
bool ParseSize(std::string_view value, int current, int& out) {
    value = Unquote(value);
    if (value.empty()) return false;
    int v = 0;
    if (value.back() == '%') {
        if (!ParseInt(value.substr(0, value.size() - 1), v) || v <= 0) return false;
        // Relative to the size in force, rounded toward zero: 150% of 15 gives 22. The product is
        // taken in long long so that it cannot overflow.
        out = static_cast<int>(static_cast<long long>(current) * v / 100);
    } else if (value.front() == '+' || value.front() == '-') {
        if (!ParseInt(value, v)) return false;
        out = current + v;
    } else {
        if (!ParseInt(value, v)) return false;
        out = v;
    }
    // out may already hold a rejected size here, so callers must use it only after true.
    return out >= kRichTextMinSize && out <= kRichTextMaxSize;
}

}  // namespace

// Accepts a colour name in any letter case, or # with 3, 4, 6 or 8 hex digits. On failure out is
// left untouched.
bool ParseRichColor(std::string_view value, Color& out) {
    value = Unquote(value);
    if (value.empty()) return false;
    if (value.front() != '#') {
        const std::string name = Lower(value);
        for (const NamedColor& c : kNamedColors)
            if (name == c.name) {
                out = c.color;
                return true;
            }
        return false;
    }
    const std::string_view hex = value.substr(1);
    const bool shortForm = hex.size() == 3 || hex.size() == 4;
    if (!shortForm && hex.size() != 6 && hex.size() != 8) return false;
    // Alpha starts at 1, so the 3 and 6 digit forms come out opaque.
    float c[4] = {1, 1, 1, 1};
    const size_t digits = shortForm ? 1 : 2;
    for (size_t i = 0; i * digits < hex.size(); ++i) {
        int v = 0;
        for (size_t d = 0; d < digits; ++d) {
            const int h = HexDigit(hex[i * digits + d]);
            if (h < 0) return false;
            v = v * 16 + h;
        }
        // 17 is 0x11, which doubles the digit: 8 becomes 136, or 0x88.
        if (shortForm) v *= 17;  // #F80 is #FF8800
        c[i] = static_cast<float>(v) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

std::vector<RichSpan> ParseRichText(std::string_view text, const RichStyle& base) {
    std::vector<RichSpan> spans;
    // Bold and italic are counters, so nested pairs close properly; sizes and colours need stacks
    // to bring back the earlier value.
    int bold = 0, italic = 0;
    std::vector<int> sizes;
    std::vector<Color> colors;
    int size = base.size;
    Color color = base.color;
    std::string current;
    // Must run before a style variable changes, since it stamps the collected text with the
    // current values. Text that looks the same as the last span joins it: "a<b></b>b" gives the
    // single span "ab". Bits in base.style stay set whatever the tags say.
    auto flush = [&] {
        if (current.empty()) return;
        const int style = (bold > 0 ? kFontBold : 0) | (italic > 0 ? kFontItalic : 0) | base.style;
        if (!spans.empty() && spans.back().style == style && spans.back().size == size && spans.back().color == color)
            spans.back().text += current;
        else
            spans.push_back({std::move(current), style, size, color});
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t close = text.find('>', i + 1);
            // A '<' inside the tag means the first one was text: "a < b <b>c</b>".
            const size_t nextOpen = text.find('<', i + 1);
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
                const std::string_view raw = text.substr(i + 1, close - i - 1);
                const size_t eq = raw.find('=');
                const std::string name = Lower(raw.substr(0, eq));
                const std::string_view value = eq == std::string_view::npos ? std::string_view{} : raw.substr(eq + 1);
                const bool hasValue = eq != std::string_view::npos;
                bool handled = true;
                if (name == "b" && !hasValue) {
                    flush();
                    ++bold;
                } else if (name == "/b" && !hasValue && bold > 0) {
                    flush();
                    --bold;
                } else if (name == "i" && !hasValue) {
                    flush();
                    ++italic;
                } else if (name == "/i" && !hasValue && italic > 0) {
                    flush();
                    --italic;
                } else if ((name == "br" || name == "br/" || name == "br /") && !hasValue) {
                    // No flush, as a line break does not change the look.
                    current += '\n';
                } else if (name == "color" && hasValue) {
                    Color c;
                    if (ParseRichColor(value, c)) {
                        flush();
                        colors.push_back(color);
                        color = c;
                    } else {
                        handled = false;
                    }
                } else if (name == "/color" && !hasValue && !colors.empty()) {
                    flush();
                    color = colors.back();
                    colors.pop_back();
                } else if (name == "size" && hasValue) {
                    int s = 0;
                    // Nested sizes build on each other: from 20, <size=50%> gives 10 and <size=+4>
                    // inside it 14, if within the limits; each </size> steps back one.
                    if (ParseSize(value, size, s)) {
                        flush();
                        sizes.push_back(size);
                        size = s;
                    } else {
                        handled = false;
                    }
                } else if (name == "/size" && !hasValue && !sizes.empty()) {
                    flush();
                    size = sizes.back();
                    sizes.pop_back();
                } else {
                    // Also reached by a closing tag with nothing open, which then shows as text.
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // After an unhandled tag only its '<' is added here; the rest follows one character at a
        // time.
        current += text[i++];
    }
    // Emits the text after the last tag; tags left open simply run to the end.
    flush();
    return spans;
}

RichTextFit FitRichText(std::string_view text, const TextSettings& settings, float maxWidth) {
    TextSettings unwrapped = settings;
    unwrapped.wrap = false;
    const TextLayout free = LayOutText(text, unwrapped, 0);
    // The 0.01 keeps rounding from forcing a wrap: 100.005 still fits in 100.
    if (maxWidth <= 0 || free.size.x <= maxWidth + 0.01f) return {free.size, false, free.lines};
    TextSettings wrapping = settings;
    wrapping.wrap = true;
    const TextLayout wrapped = LayOutText(text, wrapping, maxWidth);
    // Reports the full maxWidth, not the width of the longest wrapped line.
    return {{maxWidth, wrapped.size.y}, true, wrapped.lines};
}

}  // namespace engine
