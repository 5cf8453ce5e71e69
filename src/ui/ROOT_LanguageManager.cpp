#include "ui/ROOT_LanguageManager.h"

#include "core/CONSTANTS.h"
#include "core/FUNCTIONS.h"
#include "engine/io/SettingsStore.h"
#include "engine/core/World.h"

namespace Root {

void ROOT_LanguageManager::Init() {
    // An unknown or missing name falls back to the configured default.
    const std::string stored = engine::SettingsStore::Of(GetWorld()).GetString(CONSTANTS::LANGUAGE_KEY, "");
    CONSTANTS::LANGUAGE(FUNCTIONS::GetLanguageByName(stored));
    initialized_ = true;
}

}  // namespace Root
