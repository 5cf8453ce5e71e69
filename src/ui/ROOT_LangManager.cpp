#include "ui/ROOT_LangManager.h"

#include "core/FUNCTIONS.h"
#include "core/FindCached.h"

namespace Root {

namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

void ROOT_LangManager::ChangeLanguage(CONSTANTS::SupportedLanguages, CONSTANTS::SupportedLanguages newLanguage) {
    CurrentLanguage = FUNCTIONS::GetLanguageName(newLanguage);
    isReloadingLanguage = false;
}

std::string ROOT_LangManager::operator[](const std::string& key) const {
    const std::string trimmed = Trimmed(key);
    if (trimmed.empty()) return {};
    const std::string* found = nullptr;
    if (auto it = translations.find(trimmed); it != translations.end()) found = &it->second;
    else if (auto common = commonTranslations.find(trimmed); common != commonTranslations.end()) found = &common->second;
    // The configured signs let testers see which texts are translated and which are not.
    if (!found)
        return CONSTANTS::IF_SHOW_MISSING_TRANSLATION ? CONSTANTS::MISSING_TRANSLATION_SIGN + trimmed + CONSTANTS::MISSING_TRANSLATION_SIGN
                                                      : trimmed;
    return CONSTANTS::IF_SHOW_TRANSLATION ? CONSTANTS::TRANSLATION_SIGN + *found + CONSTANTS::TRANSLATION_SIGN : *found;
}

std::string ROOT_LangManager::Translate(const std::string& key) {
    static FindSlot<ROOT_LangManager> slot;
    if (const ROOT_LangManager* lang = FindCached(slot)) return (*lang)[key];
    return key;
}

}  // namespace Root
