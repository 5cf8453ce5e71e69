/*
 * Copies a skin record onto a label and keeps weak references to the label's outline, gradient and
 * shadow. Start looks these up, and UISkin does so itself if it runs first. UISkin then writes
 * what the record allows: plain values come from the record, while gradient and shadow values are
 * read from the template text's own effects at that moment.
 */
#include "ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "ui/Gradient.h"
#include "ui/Outline.h"
#include "ui/TextSkin.h"

namespace Root {

void Text::Start() {
    engine::Text::Start();
    CacheEffects();
}

void Text::CacheEffects() {
    _textOutline.Reset(FindOutline());
    _textGradient.Reset(FindGradient());
    _textShadowColor.Reset(FindFirstShadow());
    cached_ = true;
}

Outline* Text::FindOutline() const { return GetComponent<Outline>(); }
Shadow* Text::FindFirstShadow() const { return GetComponent<Shadow>(); }
Gradient* Text::FindGradient() const { return GetComponent<Gradient>(); }

void Text::UISkin(const TextSkin* skin) {
    if (!skin || !IsAlive()) return;
    if (!cached_) CacheEffects();
    if (!skin->textFont.empty()) font = skin->textFont;
    // A best-fit label takes its size from its plate: the skin's is that of its small template.
    if (skin->changeSize && !bestFit) fontSize = skin->textSize;
    if (skin->changeStyle) fontStyle = skin->style;
    if (skin->changeColor) color = skin->textColor;
    if (skin->changeOutline) {
        const engine::Vec2 d = skin->outlineDistance;
        Outline* outline = FindOutline();
        // The length is compared squared, so an offset shorter than about 0.00001 counts as no
        // outline. CaptureBasic records a zero distance for a text without an enabled outline,
        // which ends here: the label's outline is switched off, not removed.
        if (d.x * d.x + d.y * d.y < 9.9999994e-11f || skin->outlineColor.a == 0) {
            if (outline) outline->SetEnabled(false);
        } else {
            if (!outline) outline = gameObject()->AddComponent<Outline>();
            outline->SetEnabled(true);
            outline->effectColor = skin->outlineColor;
            outline->effectDistance = d;
            outline->Apply();
            _textOutline.Reset(outline);
        }
    }
    if (skin->changeGradient && skin->gradient && _textGradient) {
        Gradient& mine = *_textGradient;
        const Gradient& theirs = *skin->gradient;
        mine.gradientType = theirs.gradientType;
        mine.offset = theirs.offset;
        mine.startColor = theirs.startColor;
        mine.endColor = theirs.endColor;
    }
    if (skin->changeShadowColor && skin->shadow && _textShadowColor) {
        _textShadowColor->effectColor = skin->shadow->effectColor;
        _textShadowColor->effectDistance = skin->shadow->effectDistance;
        _textShadowColor->Apply();
    }
    // Comes after the plain outline values and so overrides them. It does not touch the enabled
    // state: an outline switched off above stays off.
    if (skin->changeOutline && skin->outline && _textOutline) {
        _textOutline->effectColor = skin->outline->effectColor;
        _textOutline->effectDistance = skin->outline->effectDistance;
        _textOutline->useGraphicAlpha = skin->outline->useGraphicAlpha;
        _textOutline->Apply();
    }
}

// Reuses a fitter that is already there, so repeated calls add no second one.
void Text::FitSize() {
    auto* fitter = GetComponent<engine::ContentSizeFitter>();
    if (!fitter) fitter = gameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
}

}  // namespace Root
