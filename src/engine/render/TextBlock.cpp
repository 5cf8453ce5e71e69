/*
 * Keeps one laid-out text and draws layouts in up to three passes: shadow, outline, then the text
 * over both. Layout returns a reference to the kept layout, whose contents change when a later
 * call lays out again.
 */
#include "engine/render/TextBlock.h"
#include "engine/core/World.h"

namespace engine {

const TextLayout& TextBlock::Layout(const StampedString& text, const TextSettings& settings, float width, uint64_t settingsStamp) {
    return Layout(text, settings, width, settingsStamp, FontLibrary::Of(World::Current()).Generation());
}

const TextLayout& TextBlock::Layout(const StampedString& text, const TextSettings& settings, float width, uint64_t settingsStamp,
                                    uint64_t fonts) {
    const bool sameSettings = settingsStamp ? settingsStamp == stamp_ : settings == settings_;
    if (!valid_ || width != width_ || !sameSettings || fonts != fontGeneration_ || text.Stamp() != textStamp_) {
        layout_ = LayOutText(text, settings, width);
        fontGeneration_ = fonts;
        textStamp_ = text.Stamp();
        // Kept even when a stamp was given, so a later call without one has settings to compare.
        settings_ = settings;
        width_ = width;
        stamp_ = settingsStamp;
        valid_ = true;
    }
    return layout_;
}

void TextBlock::Draw(DrawContext& ctx, const TextLayout& layout, Vec2 topLeft, float scale, Color tint, const TextEffects& fx) {
    if (fx.shadowOffset.x != 0 || fx.shadowOffset.y != 0) {
        Color c = fx.shadowColor;
        // Only the tint's alpha is passed: a tint of 1, 0, 0, 0.5 becomes 1, 1, 1, 0.5, leaving
        // its red out of the shadow.
        ctx.AddText(layout, topLeft, scale, {1, 1, 1, tint.a}, fx.shadowOffset * scale, 0, &c);
    }
    if (fx.outlineWidth > 0) {
        Color c = fx.outlineColor;
        ctx.AddText(layout, topLeft, scale, {1, 1, 1, tint.a}, {}, fx.outlineWidth, &c);
    }
    ctx.AddText(layout, topLeft, scale, tint);
}

}  // namespace engine
