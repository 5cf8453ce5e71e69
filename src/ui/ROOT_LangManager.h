#pragma once
#include <map>
#include <string>

#include "core/CONSTANTS.h"
#include "core/ILanguageSwitch.h"
#include "engine/core/Component.h"

namespace Root {

// The translation lookup's data: the project's and the shared translations by key.
class ROOT_LangManager : public engine::Component, public ILanguageSwitch {
public:
    std::map<std::string, std::string> translations;
    std::map<std::string, std::string> commonTranslations;
    bool isReloadingLanguage = false;
    // The translation of a key: the trimmed key in the project's translations, then the
    // shared ones; "" for an empty key; a missing key comes back as itself. Found texts are
    // wrapped in TRANSLATION_SIGN when IF_SHOW_TRANSLATION is on, missing keys in
    // MISSING_TRANSLATION_SIGN when IF_SHOW_MISSING_TRANSLATION is on. Least form: platform
    // flags inside texts come with the UI toolkit.
    std::string operator[](const std::string& key) const;
    // The lookup of the loaded scenes' translations; the key itself when there are none.
    static std::string Translate(const std::string& key);
    std::string CurrentLanguage;

    // Reloading the language sheets comes with the sheet layer; until then the change
    // completes at once.
    void ChangeLanguage(CONSTANTS::SupportedLanguages oldLanguage, CONSTANTS::SupportedLanguages newLanguage) override;
    void BeginLanguageReload() override { isReloadingLanguage = true; }
};

}  // namespace Root
