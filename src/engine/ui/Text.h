#pragma once
#include <string>

#include "engine/core/StampedString.h"
#include "engine/ui/Graphic.h"
#include "engine/render/TextBlock.h"

namespace engine {

// UI text in its rectangle: font, size (canvas units), style, alignment, wrapping, line
// spacing, rich-text tags, an outline and a shadow. Gives layout its preferred size: the
// unwrapped width, and the height when wrapped at the current width.
//
// With bestFit the text takes the largest size from fontSize down to minFontSize at which
// it fits its rectangle, wrapped when wrap is on (so a long title on a small plate first
// breaks into lines, then shrinks); at minFontSize it is drawn even if it still overflows.
// Preferred sizes stay those of fontSize, so a layout that sizes the rectangle to the text
// is unchanged by it.
class Text : public Graphic, public LayoutSource {
public:
    StampedString text;
    StampedString font{FontLibrary::kDefaultFont};
    int fontSize = 24;
    int fontStyle = kFontNormal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;
    bool richText = true;
    bool bestFit = false;
    int minFontSize = 10;
    TextEffects effects;

    TextSettings Settings() const;
    float PreferredWidth();
    float PreferredHeight();
    // The laid-out text for the current rectangle (at the fitted size with bestFit).
    const TextLayout& CurrentLayout();
    // The size the text is drawn at: fontSize, or with bestFit the size that fits.
    int DrawnFontSize();

    void Populate(DrawContext& ctx, const engine::Rect& rect) override;
    // Unseen, it lays itself out for its rectangle.
    uint8_t ReadsWhenUnseen() const override { return kUnseenReadsRect; }
    UnseenWork WorkWhenUnseen() const override;
    float MinSize(int /*axis*/) const override { return 0; }
    float PreferredSize(int axis) const override;
    float FlexibleSize(int /*axis*/) const override { return -1; }
    // Moves with the text's characters and its settings; the fonts' generation, which every
    // text shares, is watched by the layout as a whole.
    uint64_t SizesStamp() const override;

private:
    struct SizesKey {
        uint64_t text, settings;
        bool operator==(const SizesKey&) const = default;
    };
    mutable KeyStamp<SizesKey> sizesStamp_;
    float Width() const;
    // The laid-out text for this rectangle (its own).
    const TextLayout& LayoutIn(const engine::Rect& rect);
    // Settings() as of the last change to the fields, and a stamp that moves with them, so
    // the kept layouts (asked for several times a frame) are checked without copying them.
    void KeepSettings();
    // The public fields as last kept, packed together so that the check reads one small block.
    struct KeptFields {
        uint64_t font = 0;  // font's stamp
        int size = 0, style = 0, minFontSize = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        float lineSpacing = 0;
        bool wrap = false, richText = false, bestFit = false;
        bool operator==(const KeptFields&) const = default;
    };
    KeptFields Fields() const {
        return {font.Stamp(), fontSize, fontStyle, minFontSize, alignment, lineSpacing, wrap, richText, bestFit};
    }
    KeptFields kept_;
    TextSettings settings_, unwrappedSettings_;
    uint64_t settingsStamp_ = 0;
    // The world's font library, looked up once: its Generation() is read on every use.
    FontLibrary& Fonts();
    FontLibrary* fonts_ = nullptr;
    // With bestFit: the size found for the kept text, settings, rectangle and fonts.
    int FitSize(float width, float height, uint64_t fonts);
    struct FitKey {
        uint64_t text = 0, settings = 0, fonts = 0;
        float width = -1, height = -1;
        bool operator==(const FitKey&) const = default;
    };
    FitKey fitKey_;
    int fittedSize_ = 0;
    TextSettings fittedSettings_;
    uint64_t fittedFor_ = 0;  // the block stamp fittedSettings_ was made for
    // The drawn block's settings: the kept ones at the fitted size (0 without bestFit). One
    // counter for both, so that an equal stamp always means equal settings.
    struct BlockKey {
        uint64_t settings = 0;
        int fittedSize = 0;
        bool operator==(const BlockKey&) const = default;
    };
    KeyStamp<BlockKey> blockStamp_;
    TextBlock block_;
    TextBlock unwrapped_;
};


}  // namespace engine
