#pragma once
#include <string>

#include "core/CONSTANTS.h"
#include "engine/core/Component.h"

namespace Root {

// Language settings of the "config" scene: the default language and the two language
// spreadsheets (folders of their sheet exports).
class LanguageConfig : public engine::Component {
public:
    CONSTANTS::SupportedLanguages defaultLanguage = CONSTANTS::SupportedLanguages::en;
    bool useSystemLangOnMobile = false;
    std::string langDocument;
    std::string commonLangDocument;

    // Desktop builds never take the device's language.
    CONSTANTS::SupportedLanguages DefaultLanguage() const { return defaultLanguage; }
};

}  // namespace Root
