#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

namespace engine {

// The style a stretch of rich text starts in.
struct RichStyle {
    int size = 24;
    int style = kFontNormal;
    Color color = Color::White();
};

// One stretch of text in one style. Line breaks (a '\n' or a <br> tag) stay in text as '\n'.
struct RichSpan {
    std::string text;
    int style = kFontNormal;
    int size = 24;
    Color color = Color::White();
    bool operator==(const RichSpan&) const = default;
};

// Sizes a <size> tag may give; a tag asking for more or less is kept as text, so a typo in
// a sheet cannot ask the font library for a face thousands of pixels tall.
inline constexpr int kRichTextMinSize = 1;
inline constexpr int kRichTextMaxSize = 512;

// Splits rich text into spans. Tags, case-insensitive names:
//   <b> </b> <i> </i>                bold and italic (the family's own files when it has them)
//   <color=V> </color>               V: #RGB, #RGBA, #RRGGBB, #RRGGBBAA or a colour name,
//                                    optionally quoted
//   <size=V> </size>                 V: pixels (30), a percentage of the current size (150%)
//                                    or a change of it (+4, -4)
//   <br> <br/>                       a line break
// Tags nest; a closing tag ends the latest of its kind. A tag that does not parse, or that
// closes what is not open, stays as text; so does a '<' without a '>'. Neighbouring spans
// of one style are merged; empty spans are dropped.
std::vector<RichSpan> ParseRichText(std::string_view text, const RichStyle& base);

// Reads a colour value as <color=...> takes it; false leaves out unchanged.
bool ParseRichColor(std::string_view value, Color& out);

// What a text block measures when it is fitted to its content and wraps once it would be
// wider than maxWidth: the unwrapped size when that fits (or maxWidth <= 0), else maxWidth
// wide and as tall as the text wrapped there.
struct RichTextFit {
    Vec2 size;
    bool wrapped = false;
    int lines = 0;
};
RichTextFit FitRichText(std::string_view text, const TextSettings& settings, float maxWidth);

}  // namespace engine
