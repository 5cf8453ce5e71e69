#pragma once
#include <optional>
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

// Language settings of the "config" scene: the languages offered, the default language, the
// two language spreadsheets (folders of their sheet exports) and each language's font.
class LanguageConfig : public engine::Component {
public:
    CONSTANTS::SupportedLanguages defaultLanguage = CONSTANTS::SupportedLanguages::en;
    std::vector<CONSTANTS::SupportedLanguages> supportedLanguages;
    bool useSystemLangOnMobile = true;
    std::string langDocument;
    std::string commonLangDocument;
    std::vector<LanguageFontEntry> languageFonts;

    const std::vector<CONSTANTS::SupportedLanguages>& SupportedLanguages() const { return supportedLanguages; }
    // defaultLanguage, or on a phone with useSystemLangOnMobile the device's language when the
    // game knows it; a language that is not offered gives defaultLanguage.
    CONSTANTS::SupportedLanguages DefaultLanguage() const;
    // The game's language for a device locale ("de", "pt-BR", "zh-Hans", "zh-TW"); none for
    // a language the game does not map (generic "zh" among them).
    static std::optional<CONSTANTS::SupportedLanguages> FromDeviceLanguage(const std::string& locale);
    // The font of the first entry for the language; empty when the list has none.
    std::string GetFontNameByLanguage(CONSTANTS::SupportedLanguages language) const;
};

}  // namespace Root
