#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"
#include "engine/core/Math.h"

namespace engine {

// Where text sits in its rectangle (rows top to bottom, columns left to right).
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextSettings {
    std::string font = FontLibrary::kDefaultFont;
    int size = 24;
    int style = kFontNormal;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;          // break lines at the rectangle's width
    float lineSpacing = 1.0f;  // multiple of the font's line height
    bool richText = true;      // the tags of engine/render/RichText.h
    bool operator==(const TextSettings&) const = default;
};

// One stretch of text in one face and colour. position is the top-left of its box, measured
// from the block's top-left with y growing downwards, in the same units as the font size.
// text is never null; it is shared with the draw items of the run, so drawing a kept layout
// copies no characters, and it goes away with the last layout or draw item holding it.
struct TextRun {
    std::shared_ptr<const std::string> text;
    FontKey font;
    Color color;
    Vec2 position;
    Vec2 size;
};

struct TextLayout {
    std::vector<TextRun> runs;
    Vec2 size;  // width of the widest line, height of all lines
    int lines = 0;
};

// Lays text out; width > 0 aligns lines within it and (with wrap) breaks them there.
// Unknown tags are kept as text. Thai and Vietnamese text is shaped in its script; each
// layout adds the glyphs its faces lack to the font library's count.
TextLayout LayOutText(std::string_view text, const TextSettings& settings, float width);

// The text with rich-text tags taken out.
std::string StripRichText(std::string_view text);

}  // namespace engine
