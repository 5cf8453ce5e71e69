#include "core/CONSTANTS.h"

#include "core/FUNCTIONS.h"
#include "core/ILanguageSwitch.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_MainConfig.h"
#include "engine/io/Paths.h"
#include "engine/io/SettingsStore.h"
#include "engine/core/World.h"
#include "core/IPublishingManager.h"

namespace Root {

namespace {

// A switch that mirrors a field of the main configuration once the configuration is set.
bool Mirrored(bool& store, bool ROOT_MainConfig::*field) {
    if (ROOT_MainConfig* config = ROOT_MainConfig::Current.Get()) store = config->*field;
    return store;
}

void SetMirrored(bool& store, bool ROOT_MainConfig::*field, bool value) {
    store = value;
    if (ROOT_MainConfig* config = ROOT_MainConfig::Current.Get()) config->*field = value;
}

std::string InSaveFolder(const char* folder) { return (engine::Paths::SaveFolder() / folder).string(); }

}  // namespace

bool CONSTANTS::IF_DEBUG_MODE() { return Mirrored(debugMode_, &ROOT_MainConfig::debugMode); }
void CONSTANTS::IF_DEBUG_MODE(bool value) { SetMirrored(debugMode_, &ROOT_MainConfig::debugMode, value); }
bool CONSTANTS::IF_ONLINE_MODE() { return Mirrored(onlineMode_, &ROOT_MainConfig::onlineMode); }
void CONSTANTS::IF_ONLINE_MODE(bool value) { SetMirrored(onlineMode_, &ROOT_MainConfig::onlineMode, value); }
bool CONSTANTS::IF_USE_SHEET_IMPORTER() { return Mirrored(useSheetImporter_, &ROOT_MainConfig::useSheetImporter); }
void CONSTANTS::IF_USE_SHEET_IMPORTER(bool value) { SetMirrored(useSheetImporter_, &ROOT_MainConfig::useSheetImporter, value); }

void CONSTANTS::LANGUAGE(SupportedLanguages value) {
    ILanguageSwitch* lang = ILanguageSwitch::Current();
    if (lang) lang->BeginLanguageReload();
    const SupportedLanguages previous = language_;
    language_ = value;
    if (engine::World* world = engine::World::CurrentOrNull()) engine::SettingsStore::Of(*world).SetString(LANGUAGE_KEY, FUNCTIONS::GetLanguageName(value));
    if (lang) lang->ChangeLanguage(previous, value);
}

bool CONSTANTS::PRIVACY_POLICY_ACCEPTED() {
    ROOT_ConfigManager* config = ROOT_ConfigManager::Current();
    IPublishingManager* publishing = config ? config->PublishingManager.Get() : nullptr;
    if (publishing && !publishing->IfRequirePrivacyPolicy()) return true;
    engine::World* world = engine::World::CurrentOrNull();
    return world && engine::SettingsStore::Of(*world).GetInt(PRIVACY_POLICY_KEY, 0) == 1;
}

void CONSTANTS::PRIVACY_POLICY_ACCEPTED(bool value) {
    if (engine::World* world = engine::World::CurrentOrNull()) engine::SettingsStore::Of(*world).SetInt(PRIVACY_POLICY_KEY, value ? 1 : 0);
}

std::string CONSTANTS::LOG_FILE_DIRECTORY() { return InSaveFolder("log"); }
std::string CONSTANTS::BUILD_CONFIG_FILE_DIRECTORY() { return InSaveFolder("config"); }
std::string CONSTANTS::RESOURCES_PATH() { return (engine::Paths::DataFolder() / "Resources").string(); }
std::string CONSTANTS::ASSET_BUNDLES_PATH_PC() { return (engine::Paths::DataFolder() / ASSET_BUNDLES_DIR_PC).string(); }
std::string CONSTANTS::ASSET_BUNDLES_PATH_ANDROID() { return (engine::Paths::DataFolder() / ASSET_BUNDLES_DIR_ANDROID).string(); }
std::string CONSTANTS::ASSET_BUNDLES_PATH_IOS() { return InSaveFolder("iOSAssetBundles"); }

}  // namespace Root
