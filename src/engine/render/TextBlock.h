#pragma once
#include <cstdint>
#include <string>

#include "engine/core/StampedString.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextLayout.h"

namespace engine {

// Outline and drop shadow drawn under a text; zero width or offset draws none.
struct TextEffects {
    int outlineWidth = 0;  // font pixels
    Color outlineColor = Color::Black();
    Vec2 shadowOffset{0, 0};  // font pixels, y up
    Color shadowColor{0, 0, 0, 0.5f};
};

// Lays out and draws one text, keeping the last layout until something changes.
class TextBlock {
public:
    // The text's stamp stands for its characters, so an unchanged text is not compared.
    // settingsStamp, when not 0, stands for the settings: a caller that changes it whenever
    // they change saves comparing them field by field. A change of what font names mean (the
    // language's font) lays the text out again.
    const TextLayout& Layout(const StampedString& text, const TextSettings& settings, float width, uint64_t settingsStamp = 0);
    // The same, for a caller that holds the font library's Generation() already (a text asked
    // every frame, which should not look the library up each time).
    const TextLayout& Layout(const StampedString& text, const TextSettings& settings, float width, uint64_t settingsStamp,
                             uint64_t fontGeneration);
    // Draws a layout with its effects; topLeft is in local space, scale turns font pixels
    // into local units.
    static void Draw(DrawContext& ctx, const TextLayout& layout, Vec2 topLeft, float scale, Color tint, const TextEffects& effects);

private:
    uint64_t textStamp_ = 0;
    TextSettings settings_;
    float width_ = -1;
    uint64_t stamp_ = 0;
    uint64_t fontGeneration_ = 0;
    bool valid_ = false;
    TextLayout layout_;
};

}  // namespace engine
