/*
 * Reads a template text and fills the skin records that Text::UISkin later applies. Refresh
 * captures into the game skin when there is one, while CaptureInto writes to whichever skin the
 * caller passes. Capture works in layers: basic values first, then the effects its flags ask for,
 * then the current language's font, size and style over the basic ones.
 */
#include "ui/TextSkinTemplate.h"

#include "core/Reach.h"
#include "engine/core/GameObject.h"

#include "ui/Gradient.h"
#include "ui/Outline.h"
#include "ui/ROOT_LanguageManager.h"
#include "ui/ROOT_UIConfig.h"
#include "ui/Text.h"
#include "ui/TextSkin.h"

namespace Root {

void TextSkinTemplate::Init() {
    _text.Reset(GetComponent<Text>());
    SkinTemplate::Init();
    if (textSkinTypes) Refresh();
}

void TextSkinTemplate::Refresh() {
    if (ROOT_UIConfig* skin = GameSkin()) CaptureInto(*skin);
}

void TextSkinTemplate::CaptureInto(ROOT_UIConfig& skin) {
    if (!textSkinTypes) return;
    if (!_text) _text.Reset(GetComponent<Text>());
    if (!HasWidget(bool(_text), "Root.Text")) return;
    for (TextSkinType type : *textSkinTypes)
        if (KnownType(type)) Capture(*skin.GetTextSkin(type, true));
}

void TextSkinTemplate::CaptureBasic(const Text* text, TextSkin& record) {
    if (!text) return;
    record.textFont = text->font;
    record.changeColor = true;
    record.textColor = text->color;
    record.changeSize = true;
    record.textSize = text->fontSize;
    record.changeStyle = true;
    record.style = text->fontStyle;
    const Outline* outline = text->FindOutline();
    if (outline && outline->Enabled()) {
        record.outlineColor = outline->effectColor;
        record.outlineDistance = outline->effectDistance;
    } else {
        // Cleared explicitly because the record may already hold an earlier capture's outline;
        // UISkin takes the zero distance as no outline.
        record.outlineColor = {0, 0, 0, 0};
        record.outlineDistance = {0, 0};
    }
}

void TextSkinTemplate::Capture(TextSkin& record) const {
    const Text* text = _text.Get();
    if (!text) return;
    CaptureBasic(text, record);
    if (changeGradient) {
        record.changeGradient = true;
        // The flag is set even if the text has no gradient; UISkin skips the step when the
        // record's pointer is empty.
        if (Gradient* gradient = text->FindGradient()) record.gradient.Reset(gradient);
    }
    if (changeShadowColor) {
        record.changeShadowColor = true;
        if (Shadow* shadow = text->FindFirstShadow()) record.shadow.Reset(shadow);
    }
    if (changeOutline) {
        record.changeOutline = true;
        if (Outline* outline = text->FindOutline()) record.outline.Reset(outline);
    }
    if (!languageDependent) return;
    for (const LanguageFontVariant& variant : languageVariants) {
        if (variant.language != CONSTANTS::LANGUAGE()) continue;
        ROOT_LanguageManager* languages = Reach<ROOT_LanguageManager>();
        // Without a language manager the name is empty, and UISkin then leaves the label's font
        // alone.
        record.textFont = languages ? languages->LanguageFont() : std::string();
        record.changeSize = true;
        record.textSize = variant.size;
        // The style flag needs no setting here, since CaptureBasic has already raised it.
        record.style = variant.style;
    }
}

}  // namespace Root
