#include "engine/render/TextBlock.h"

namespace engine {

const TextLayout& TextBlock::Layout(const std::string& text, const TextSettings& settings, float width) {
    if (!valid_ || text != text_ || !(settings == settings_) || width != width_) {
        layout_ = LayOutText(text, settings, width);
        text_ = text;
        settings_ = settings;
        width_ = width;
        valid_ = true;
    }
    return layout_;
}

void TextBlock::Draw(DrawContext& ctx, const TextLayout& layout, Vec2 topLeft, float scale, Color tint, const TextEffects& fx) {
    if (fx.shadowOffset.x != 0 || fx.shadowOffset.y != 0) {
        Color c = fx.shadowColor;
        ctx.AddText(layout, topLeft, scale, {1, 1, 1, tint.a}, fx.shadowOffset * scale, 0, &c);
    }
    if (fx.outlineWidth > 0) {
        Color c = fx.outlineColor;
        ctx.AddText(layout, topLeft, scale, {1, 1, 1, tint.a}, {}, fx.outlineWidth, &c);
    }
    ctx.AddText(layout, topLeft, scale, tint);
}

}  // namespace engine
