/*
 * Picks the game's language and a language's font from the configured fields. DefaultLanguage
 * passes the platform's locale to FromDeviceLanguage and checks the result against the offered
 * languages.
 */
#include "core/LanguageConfig.h"

#include <algorithm>
#include <utility>

#include "core/StringExtension.h"
#include "engine/io/Platform.h"

namespace Root {

namespace {

using Language = CONSTANTS::SupportedLanguages;

}  // namespace

// Lower case and dashes make "zh_TW" and "zh-tw" alike: both split into "zh" and "tw", which gives
// zhHant. Outside Chinese the region is ignored, so "pt-BR" gives pt.
std::optional<CONSTANTS::SupportedLanguages> LanguageConfig::FromDeviceLanguage(const std::string& locale) {
    std::string code = StringExtension::ToLowerInvariant(locale);
    std::replace(code.begin(), code.end(), '_', '-');
    const std::string language = code.substr(0, code.find('-'));
    // Without a dash, find gives npos, and npos + 1 wraps to 0: substr would then return the whole
    // code as the rest.
    const std::string rest = code.find('-') == std::string::npos ? "" : code.substr(code.find('-') + 1);
    static const std::pair<const char*, Language> table[] = {
        {"nl", Language::nl}, {"en", Language::en}, {"fr", Language::fr}, {"de", Language::de}, {"id", Language::id},
        {"in", Language::id}, {"it", Language::it}, {"ja", Language::ja}, {"ko", Language::ko}, {"pl", Language::pl},
        {"pt", Language::pt}, {"ru", Language::ru}, {"es", Language::es}, {"sv", Language::sv}, {"th", Language::th},
        {"tr", Language::tr}, {"vi", Language::vi}};
    for (const auto& [name, value] : table)
        if (language == name) return value;
    if (language == "zh") {
        // Only a locale that says which script is simplified or traditional Chinese.
        if (rest.starts_with("hans") || rest == "cn" || rest == "sg") return Language::zhHans;
        // The prefix test also takes a script followed by a region, as in "zh-Hant-HK"; a bare
        // region must match whole.
        if (rest.starts_with("hant") || rest == "tw" || rest == "hk" || rest == "mo") return Language::zhHant;
    }
    return std::nullopt;
}

CONSTANTS::SupportedLanguages LanguageConfig::DefaultLanguage() const {
    Language result = defaultLanguage;
    if (useSystemLangOnMobile && engine::Platform::IsPhone())
        if (std::optional<Language> device = FromDeviceLanguage(engine::Platform::SystemLanguage())) result = *device;
    // This check covers defaultLanguage too, but the fallback is returned unchecked: an empty list
    // still gives defaultLanguage.
    if (std::find(supportedLanguages.begin(), supportedLanguages.end(), result) == supportedLanguages.end()) return defaultLanguage;
    return result;
}

std::string LanguageConfig::GetFontNameByLanguage(CONSTANTS::SupportedLanguages language) const {
    for (const LanguageFontEntry& entry : languageFonts)
        if (entry.language == language) return entry.fontName;
    return "";
}

}  // namespace Root
