#include "engine/ui/Text.h"

#include <algorithm>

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
    const KeptFields fields = Fields();
    if (settingsStamp_ != 0 && fields == kept_) return;
    kept_ = fields;
    settings_ = Settings();
    unwrappedSettings_ = settings_;
    unwrappedSettings_.wrap = false;
    ++settingsStamp_;
}

FontLibrary& Text::Fonts() {
    if (!fonts_) fonts_ = &FontLibrary::Of(GetWorld());  // a component never changes worlds
    return *fonts_;
}

int Text::FitSize(float width, float height, uint64_t fonts) {
    const FitKey key{text.Stamp(), settingsStamp_, fonts, width, height};
    if (key == fitKey_) return fittedSize_;
    fitKey_ = key;
    TextSettings probe = settings_;
    // Half a unit of slack: a line that measures its box's width exactly still fits it.
    auto fits = [&](int size) {
        probe.size = size;
        const Vec2 measured = LayOutText(text.str(), probe, width).size;
        return measured.x <= width + 0.5f && measured.y <= height + 0.5f;
    };
    int high = std::max(fontSize, 1);
    int low = std::clamp(minFontSize, 1, high);
    if (text.empty() || width <= 0 || height <= 0 || fits(high)) return fittedSize_ = high;
    // The largest size that fits; measured sizes grow with the font size.
    while (low < high) {
        const int mid = low + (high - low + 1) / 2;
        if (fits(mid)) low = mid;
        else high = mid - 1;
    }
    return fittedSize_ = low;
}

const TextLayout& Text::CurrentLayout() {
    auto* rt = Rect();
    return LayoutIn(rt ? rt->GetRect() : engine::Rect{});
}

const TextLayout& Text::LayoutIn(const engine::Rect& rect) {
    KeepSettings();
    const uint64_t fonts = Fonts().Generation();
    if (!bestFit) return block_.Layout(text, settings_, rect.width, blockStamp_.For({settingsStamp_, 0}), fonts);
    // The fitted size moves with the rectangle, not only with the fields.
    const int size = FitSize(rect.width, rect.height, fonts);
    const uint64_t stamp = blockStamp_.For({settingsStamp_, size});
    if (stamp != fittedFor_) {
        fittedSettings_ = settings_;
        fittedSettings_.size = size;
        fittedFor_ = stamp;
    }
    return block_.Layout(text, fittedSettings_, rect.width, stamp, fonts);
}

int Text::DrawnFontSize() {
    KeepSettings();
    if (!bestFit) return fontSize;
    auto* rt = Rect();
    return rt ? FitSize(rt->GetRect().width, rt->GetRect().height, Fonts().Generation()) : fontSize;
}

float Text::PreferredWidth() {
    KeepSettings();
    return unwrapped_.Layout(text, unwrappedSettings_, 0, settingsStamp_, Fonts().Generation()).size.x;
}

float Text::PreferredHeight() {
    if (!bestFit) return CurrentLayout().size.y;
    // At fontSize, not the fitted size, which follows the rectangle that this may size. Not
    // kept: only a layout group or fitter asks, when it lays out again.
    KeepSettings();
    return LayOutText(text.str(), settings_, Width()).size.y;
}

float Text::PreferredSize(int axis) const {
    auto* self = const_cast<Text*>(this);  // layouts are cached; measuring does not change the text
    return axis == 0 ? self->PreferredWidth() : self->PreferredHeight();
}

uint64_t Text::SizesStamp() const {
    auto* self = const_cast<Text*>(this);  // keeping the settings changes nothing the text shows
    self->KeepSettings();
    return sizesStamp_.For({text.Stamp(), settingsStamp_});
}

Graphic::UnseenWork Text::WorkWhenUnseen() const {
    return [](Graphic& g, DrawContext&, const engine::Rect& rect) {
        if (auto& t = static_cast<Text&>(g); !t.text.empty()) t.LayoutIn(rect);  // as a drawn frame would be
    };
}

void Text::Populate(DrawContext& ctx, const engine::Rect& rect) {
    if (!ctx.Draws()) {
        WorkWhenUnseen()(*this, ctx, rect);
        return;
    }
    if (text.empty()) return;
    // The rectangle handed in is this object's: it serves without looking it up again.
    const TextLayout& layout = LayoutIn(rect);
    int row = static_cast<int>(alignment) / 3;
    float top = rect.yMax() - (rect.height - layout.size.y) * 0.5f * static_cast<float>(row);
    TextBlock::Draw(ctx, layout, {rect.xMin(), top}, 1.0f, DrawColor(), effects);
}

}  // namespace engine
