#include "core/LanguageConfig.h"

namespace Root {

std::string LanguageConfig::GetFontNameByLanguage(CONSTANTS::SupportedLanguages language) const {
    for (const LanguageFontEntry& entry : languageFonts)
        if (entry.language == language) return entry.fontName;
    return "";
}

}  // namespace Root
