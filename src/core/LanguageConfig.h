#pragma once
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "engine/core/Component.h"

namespace Root {

// One entry of the language configuration's font list: the font a language's texts need.
struct LanguageFontEntry {
    CONSTANTS::SupportedLanguages language = CONSTANTS::SupportedLanguages::en;
    std::string fontName;
};

// Language settings of the "config" scene: the default language, the two language
// spreadsheets (folders of their sheet exports) and the fonts of languages that need their own.
class LanguageConfig : public engine::Component {
public:
    CONSTANTS::SupportedLanguages defaultLanguage = CONSTANTS::SupportedLanguages::en;
    bool useSystemLangOnMobile = false;
    std::string langDocument;
    std::string commonLangDocument;
    std::vector<LanguageFontEntry> languageFonts;

    // Desktop builds never take the device's language.
    CONSTANTS::SupportedLanguages DefaultLanguage() const { return defaultLanguage; }
    // The font of the first entry for the language; empty when the list has none.
    std::string GetFontNameByLanguage(CONSTANTS::SupportedLanguages language) const;
};

}  // namespace Root
