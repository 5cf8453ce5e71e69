#include "ui/ROOT_LangManager.h"

#include "core/FUNCTIONS.h"

namespace Root {

void ROOT_LangManager::ChangeLanguage(CONSTANTS::SupportedLanguages, CONSTANTS::SupportedLanguages newLanguage) {
    CurrentLanguage = FUNCTIONS::GetLanguageName(newLanguage);
    isReloadingLanguage = false;
}

}  // namespace Root
