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

bool CONSTANTS::IF_DEBUG_MODE() { return State().DebugMode(); }
void CONSTANTS::IF_DEBUG_MODE(bool value) { State().DebugMode(value); }
bool CONSTANTS::IF_ONLINE_MODE() { return State().OnlineMode(); }
void CONSTANTS::IF_ONLINE_MODE(bool value) { State().OnlineMode(value); }
bool CONSTANTS::IF_USE_SHEET_IMPORTER() { return State().UseSheetImporter(); }
void CONSTANTS::IF_USE_SHEET_IMPORTER(bool value) { State().UseSheetImporter(value); }

bool& CONSTANTS::IF_ENABLE_ACHIEVEMENTS() { return State().achievements; }
bool& CONSTANTS::IF_ENABLE_COLLECTIBLES() { return State().collectibles; }
bool& CONSTANTS::IF_SHOW_SPLASHSCREEN() { return State().splashScreen; }
bool& CONSTANTS::IF_ENABLE_SCENE_PREVIEW() { return State().scenePreview; }
bool& CONSTANTS::IF_SHOW_MISSING_TRANSLATION() { return State().showMissingTranslation; }
bool& CONSTANTS::IF_SHOW_TRANSLATION() { return State().showTranslation; }
std::string& CONSTANTS::MISSING_TRANSLATION_SIGN() { return State().missingTranslationSign; }
std::string& CONSTANTS::TRANSLATION_SIGN() { return State().translationSign; }
float& CONSTANTS::LOADING_SCREEN_MIN_TIME() { return State().loadingScreenMinTime; }
std::string& CONSTANTS::COLLECTIBLES_REQUIRED_LEVEL() { return State().collectiblesRequiredLevel; }
bool& CONSTANTS::RUN_METHOD_FROM_DEBUG() { return State().runMethodFromDebug; }
std::string& CONSTANTS::LOG_FILE_NAME() { return State().logFileName; }
void CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES(bool value) { State().loadAssetsFromBundles = value; }

CONSTANTS::SupportedLanguages CONSTANTS::LANGUAGE() {
    return engine::World::CurrentOrNull() ? State().language : SupportedLanguages::en;
}

void CONSTANTS::LANGUAGE(SupportedLanguages value) {
    ILanguageSwitch* lang = Reach<ILanguageSwitch>();
    if (lang) lang->BeginLanguageReload();
    const SupportedLanguages previous = State().language;
    State().language = value;
    if (engine::World* world = engine::World::CurrentOrNull()) engine::SettingsStore::Of(*world).SetString(LANGUAGE_KEY, FUNCTIONS::GetLanguageName(value));
    if (lang) lang->ChangeLanguage(previous, value);
}

bool CONSTANTS::PRIVACY_POLICY_ACCEPTED() {
    ROOT_ConfigManager* config = Reach<ROOT_ConfigManager>();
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
std::string CONSTANTS::RESOURCES_PATH() { return (engine::Paths::Of(engine::World::Current()).DataFolder() / "Resources").string(); }
std::string CONSTANTS::ASSET_BUNDLES_PATH_PC() { return (engine::Paths::Of(engine::World::Current()).DataFolder() / ASSET_BUNDLES_DIR_PC).string(); }
std::string CONSTANTS::ASSET_BUNDLES_PATH_ANDROID() { return (engine::Paths::Of(engine::World::Current()).DataFolder() / ASSET_BUNDLES_DIR_ANDROID).string(); }
std::string CONSTANTS::ASSET_BUNDLES_PATH_IOS() { return InSaveFolder("iOSAssetBundles"); }

}  // namespace Root
