#pragma once
#include <string>

#include "engine/core/StampedString.h"
#include "engine/ui/Graphic.h"
#include "engine/render/TextBlock.h"

namespace engine {

// UI text in its rectangle: font, size (canvas units), style, alignment, wrapping, line
// spacing, rich-text tags, an outline and a shadow. Gives layout its preferred size: the
// unwrapped width, and the height when wrapped at the current width.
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
    TextEffects effects;

    TextSettings Settings() const;
    float PreferredWidth();
    float PreferredHeight();
    // The laid-out text for the current rectangle.
    const TextLayout& CurrentLayout();

    void Populate(DrawContext& ctx, const engine::Rect& rect) override;
    float MinSize(int /*axis*/) const override { return 0; }
    float PreferredSize(int axis) const override;
    float FlexibleSize(int /*axis*/) const override { return -1; }

private:
    float Width() const;
    // Settings() as of the last change to the fields, and a stamp that moves with them, so
    // the kept layouts (asked for several times a frame) are checked without copying them.
    void KeepSettings();
    TextSettings settings_, unwrappedSettings_;
    uint64_t settingsStamp_ = 0;
    uint64_t fontStamp_ = 0;  // of font, as kept in the settings
    TextBlock block_;
    TextBlock unwrapped_;
};


}  // namespace engine
