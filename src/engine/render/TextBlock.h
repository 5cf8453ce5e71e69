#pragma once
#include <string>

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
    const TextLayout& Layout(const std::string& text, const TextSettings& settings, float width);
    // Draws a layout with its effects; topLeft is in local space, scale turns font pixels
    // into local units.
    static void Draw(DrawContext& ctx, const TextLayout& layout, Vec2 topLeft, float scale, Color tint, const TextEffects& effects);

private:
    std::string text_;
    TextSettings settings_;
    float width_ = -1;
    bool valid_ = false;
    TextLayout layout_;
};

}  // namespace engine
