#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

TextSettings Text::Settings() const {
    TextSettings s;
    s.font = font;
    s.size = fontSize;
    s.style = fontStyle;
    s.color = Color::White();  // the graphic's colour tints the whole text
    s.alignment = alignment;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    return s;
}

float Text::Width() const {
    auto* rt = Rect();
    return rt ? rt->GetRect().width : 0;
}

void Text::KeepSettings() {
    const TextSettings& s = settings_;
    if (settingsStamp_ != 0 && s.size == fontSize && s.style == fontStyle && s.alignment == alignment && s.wrap == wrap &&
        s.lineSpacing == lineSpacing && s.richText == richText && fontStamp_ == font.Stamp())
        return;
    settings_ = Settings();
    unwrappedSettings_ = settings_;
    unwrappedSettings_.wrap = false;
    fontStamp_ = font.Stamp();
    ++settingsStamp_;
}

const TextLayout& Text::CurrentLayout() {
    KeepSettings();
    return block_.Layout(text, settings_, Width(), settingsStamp_);
}

float Text::PreferredWidth() {
    KeepSettings();
    return unwrapped_.Layout(text, unwrappedSettings_, 0, settingsStamp_).size.x;
}

float Text::PreferredHeight() { return CurrentLayout().size.y; }

float Text::PreferredSize(int axis) const {
    auto* self = const_cast<Text*>(this);  // layouts are cached; measuring does not change the text
    return axis == 0 ? self->PreferredWidth() : self->PreferredHeight();
}

void Text::Populate(DrawContext& ctx, const engine::Rect& rect) {
    if (text.empty()) return;
    const TextLayout& layout = CurrentLayout();
    int row = static_cast<int>(alignment) / 3;
    float top = rect.yMax() - (rect.height - layout.size.y) * 0.5f * static_cast<float>(row);
    TextBlock::Draw(ctx, layout, {rect.xMin(), top}, 1.0f, DrawColor(), effects);
}

}  // namespace engine
