/*
 * Applies a language's font, size and style to the text on the same object. Init records the
 * text's own values first, and these serve as the fallback whenever a language brings nothing of
 * its own. When a SkinableText is present, the handler only asks it to refresh and leaves the text
 * alone.
 */
#include "ui/LanguageFontHandler.h"

#include "core/ROOT_ConfigManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/ROOT_LanguageManager.h"
#include "ui/SkinableText.h"

namespace Root {

void LanguageFontHandler::Start() {
    if (initialized_) return;
    ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>();
    if (config && config->languageConfig) Init();
}

// Must run while the text still has its own look: a run after ChangeFont would record the changed
// values as the originals.
void LanguageFontHandler::Init() {
    skinableText_.Reset(gameObject()->GetComponent<SkinableText>());
    text_.Reset(gameObject()->GetComponent<engine::Text>());
    if (engine::Text* text = text_.Get()) {
        originalFont_ = text->font;
        originalFontSize_ = text->fontSize;
        originalFontStyle_ = text->fontStyle;
    }
    if (ROOT_LanguageManager* language = Reach<ROOT_LanguageManager>()) language->RegisterFontHandler(this);
    ChangeFont(CONSTANTS::LANGUAGE());
    initialized_ = true;
}

void LanguageFontHandler::ChangeFont(CONSTANTS::SupportedLanguages language) {
    currentLanguage_ = language;
    // A skinable text's skin names its font per language.
    if (SkinableText* skinable = skinableText_.Get()) {
        skinable->UIGameSkin();
        return;
    }
    engine::Text* text = text_.Get();
    if (!text) return;
    const ROOT_LanguageManager* manager = Reach<ROOT_LanguageManager>();
    // The font comes from the manager's own state, not from the argument; only size and style are
    // looked up by language.
    const std::string font = manager ? manager->LanguageFont() : std::string();
    if (!font.empty()) text->font = font;
    else if (!originalFont_.empty()) text->font = originalFont_;
    text->fontSize = GetFontSize(language);
    text->fontStyle = GetFontStyle(language);
}

// With an original size of 24 and one override of 30 for a language, that language gets 30 and the
// others 24.
int LanguageFontHandler::GetFontSize(CONSTANTS::SupportedLanguages language) const {
    for (const FontSizeOverride& entry : fontSizes)
        if (entry.language == language) return entry.fontSize;
    return originalFontSize_;
}

int LanguageFontHandler::GetFontStyle(CONSTANTS::SupportedLanguages language) const {
    for (const FontSizeOverride& entry : fontSizes)
        if (entry.language == language) return entry.style;
    return originalFontStyle_;
}

}  // namespace Root
