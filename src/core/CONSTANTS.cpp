/*
 * Implements the CONSTANTS members that depend on the running world: the language, the
 * privacy-policy answer and the folder paths. The language lives in Switches and is also written
 * to the settings store by name, while the policy answer is kept in the store alone. The folder
 * functions build their path anew on each call from the current world's Paths.
 */
#include "core/CONSTANTS.h"

#include "core/FUNCTIONS.h"
#include "core/ILanguageSwitch.h"
#include "core/ROOT_ConfigManager.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "engine/io/Paths.h"
#include "engine/io/SettingsStore.h"
#include "engine/core/World.h"
#include "core/IPublishingManager.h"

namespace Root {

namespace {

Switches& State() { return Reach<Switches>(); }

std::string InSaveFolder(const char* folder) { return (engine::Paths::Of(engine::World::Current()).SaveFolder() / folder).string(); }

}  // namespace

CONSTANTS::SupportedLanguages CONSTANTS::LANGUAGE() {
    return engine::World::CurrentOrNull() ? State().language : SupportedLanguages::en;
}

void CONSTANTS::LANGUAGE(SupportedLanguages value) {
    ILanguageSwitch* lang = Reach<ILanguageSwitch>();
    if (lang) lang->BeginLanguageReload();
    // Read before the overwrite, because ChangeLanguage is given both the old and the new
    // language.
    const SupportedLanguages previous = State().language;
    State().language = value;
    if (engine::World* world = engine::World::CurrentOrNull()) engine::SettingsStore::Of(*world).SetString(LANGUAGE_KEY, FUNCTIONS::GetLanguageName(value));
    if (lang) lang->ChangeLanguage(previous, value);
}

bool CONSTANTS::PRIVACY_POLICY_ACCEPTED() {
    ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>();
    IPublishingManager* publishing = config ? config->PublishingManager.Get() : nullptr;
    // A publisher that requires no policy counts as accepted, whatever the store holds.
    if (publishing && !publishing->IfRequirePrivacyPolicy()) return true;
    engine::World* world = engine::World::CurrentOrNull();
    // A key never written reads as 0, so the policy starts out as not accepted; the same holds
    // without a world.
    return world && engine::SettingsStore::Of(*world).GetInt(PRIVACY_POLICY_KEY, 0) == 1;
}

void CONSTANTS::PRIVACY_POLICY_ACCEPTED(bool value) {
    if (engine::World* world = engine::World::CurrentOrNull()) engine::SettingsStore::Of(*world).SetInt(PRIVACY_POLICY_KEY, value ? 1 : 0);
}

std::string CONSTANTS::LOG_FILE_DIRECTORY() { return InSaveFolder("log"); }
std::string CONSTANTS::BUILD_CONFIG_FILE_DIRECTORY() { return InSaveFolder("config"); }
std::string CONSTANTS::RESOURCES_PATH() { return (engine::Paths::Of(engine::World::Current()).DataFolder() / "Resources").string(); }
std::string CONSTANTS::ASSET_BUNDLES_PATH_PC() { return (engine::Paths::Of(engine::World::Current()).DataFolder() / ASSET_BUNDLES_DIR_PC).string(); }
std::string CONSTANTS::ASSET_BUNDLES_PATH_ANDROID() { return (engine::Paths::Of(engine::World::Current()).DataFolder() / ASSET_BUNDLES_DIR_ANDROID).string(); }
// Lies under the save folder, whereas the PC and Android bundles lie under the data folder.
std::string CONSTANTS::ASSET_BUNDLES_PATH_IOS() { return InSaveFolder("iOSAssetBundles"); }

}  // namespace Root
