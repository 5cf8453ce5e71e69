#include "core/CONSTANTS.h"

#include "core/FUNCTIONS.h"
#include "core/ILanguageSwitch.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_MainConfig.h"
#include "core/Reach.h"
#include "core/Services.h"
#include "engine/io/Paths.h"
#include "engine/io/SettingsStore.h"
#include "engine/core/World.h"
#include "core/IPublishingManager.h"

namespace Root {

namespace {

// The switches a world runs with; defaults until the main configuration copies its own.
struct Switches {
    bool achievements = false, collectibles = false, splashScreen = false, scenePreview = false;
    bool showMissingTranslation = false, showTranslation = false;
    std::string missingTranslationSign, translationSign;
    float loadingScreenMinTime = 0;
    std::string collectiblesRequiredLevel;
    bool runMethodFromDebug = false;
    std::string logFileName;
    bool debugMode = false, onlineMode = false, useSheetImporter = false;
    bool loadAssetsFromBundles = true;
    CONSTANTS::SupportedLanguages language = CONSTANTS::SupportedLanguages::en;
};

Switches& State() { return Service<Switches>(); }

// A switch that mirrors a field of the main configuration once the configuration is set.
// Without a world it reads as its default.
bool Mirrored(bool Switches::*store, bool ROOT_MainConfig::*field) {
    if (!engine::World::CurrentOrNull()) return Switches{}.*store;
    if (ROOT_MainConfig* config = Reach<ROOT_MainConfig>()) State().*store = config->*field;
    return State().*store;
}

void SetMirrored(bool Switches::*store, bool ROOT_MainConfig::*field, bool value) {
    State().*store = value;
    if (ROOT_MainConfig* config = Reach<ROOT_MainConfig>()) config->*field = value;
}

std::string InSaveFolder(const char* folder) { return (engine::Paths::Of(engine::World::Current()).SaveFolder() / folder).string(); }

}  // namespace

bool CONSTANTS::IF_DEBUG_MODE() { return Mirrored(&Switches::debugMode, &ROOT_MainConfig::debugMode); }
void CONSTANTS::IF_DEBUG_MODE(bool value) { SetMirrored(&Switches::debugMode, &ROOT_MainConfig::debugMode, value); }
bool CONSTANTS::IF_ONLINE_MODE() { return Mirrored(&Switches::onlineMode, &ROOT_MainConfig::onlineMode); }
void CONSTANTS::IF_ONLINE_MODE(bool value) { SetMirrored(&Switches::onlineMode, &ROOT_MainConfig::onlineMode, value); }
bool CONSTANTS::IF_USE_SHEET_IMPORTER() { return Mirrored(&Switches::useSheetImporter, &ROOT_MainConfig::useSheetImporter); }
void CONSTANTS::IF_USE_SHEET_IMPORTER(bool value) { SetMirrored(&Switches::useSheetImporter, &ROOT_MainConfig::useSheetImporter, value); }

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
