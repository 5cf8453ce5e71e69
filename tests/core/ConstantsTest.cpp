/*
 * Checks the global switches and constants against the places their values come from: the main
 * configuration, the settings store, the publishing manager and the save folder. Each test adds
 * just the components it needs to the fixture's world and reads the constants before or after.
 */
#include "CoreTestSupport.h"
#include "core/CONSTANTS.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_MainConfig.h"
#include "core/Switches.h"
#include "engine/io/SettingsStore.h"
#include "publishing/ROOT_DefaultPublishingManager.h"
#include "ui/ROOT_LangManager.h"

namespace {

using coretest::CoreFixture;
using Root::CONSTANTS;

class ConstantsTest : public CoreFixture {};

TEST_F(ConstantsTest, DebugModeFollowsTheConfigurationOnceSet) {
    Root::Reach<Root::Switches>().DebugMode(true);
    EXPECT_TRUE(Root::Reach<Root::Switches>().DebugMode());
    auto* config = world_->CreateObject("Config")->AddComponent<Root::ROOT_MainConfig>();
    config->debugMode = false;
    // From here the configuration answers instead of the switch, so debug mode reads false
    // although true was set above.
    Root::ROOT_MainConfig::Use(config);
    EXPECT_FALSE(Root::Reach<Root::Switches>().DebugMode());
    config->debugMode = true;
    EXPECT_TRUE(Root::Reach<Root::Switches>().DebugMode());
    Root::Reach<Root::Switches>().OnlineMode(true);
    EXPECT_TRUE(config->onlineMode);
    // The fixture's reset only clears the debug logs, so the switch is put back by hand.
    Root::Reach<Root::Switches>().OnlineMode(false);
}

TEST_F(ConstantsTest, LoadAssetsFromBundlesIsAlwaysOn) {
    Root::Reach<Root::Switches>().loadAssetsFromBundles = false;
    EXPECT_TRUE(CONSTANTS::IF_LOAD_ASSETS_FROM_BUNDLES());
}

TEST_F(ConstantsTest, LanguageStoresItsNameAndStartsTheReload) {
    auto* lang = world_->CreateObject("Lang")->AddComponent<Root::ROOT_LangManager>();
    CONSTANTS::LANGUAGE(CONSTANTS::SupportedLanguages::zhHant);
    // The stored name has a hyphen, while the language manager uses the plain enum name.
    EXPECT_EQ(engine::SettingsStore::Of(*world_).GetString("LANGUAGE"), "zh-Hant");
    EXPECT_EQ(CONSTANTS::LANGUAGE(), CONSTANTS::SupportedLanguages::zhHant);
    EXPECT_EQ(lang->CurrentLanguage, "zhHant");
    CONSTANTS::LANGUAGE(CONSTANTS::SupportedLanguages::en);
}

TEST_F(ConstantsTest, PrivacyPolicyWithoutARequiringPublisher) {
    auto* go = world_->CreateObject("Config");
    auto* configManager = go->AddComponent<Root::ROOT_ConfigManager>();
    // The key's spelling must match the stored one exactly.
    engine::SettingsStore::Of(*world_).SetInt("PRIVACY_POLISY", 0);
    EXPECT_FALSE(CONSTANTS::PRIVACY_POLICY_ACCEPTED());
    configManager->PublishingManager.Reset(go->AddComponent<Root::ROOT_DefaultPublishingManager>());
    EXPECT_TRUE(CONSTANTS::PRIVACY_POLICY_ACCEPTED());
    // Acceptance came from the publisher's answer alone; the stored 0 is not overwritten.
    EXPECT_EQ(engine::SettingsStore::Of(*world_).GetInt("PRIVACY_POLISY"), 0);
}

TEST_F(ConstantsTest, LogFolderIsUnderTheSaveFolder) {
    EXPECT_EQ(CONSTANTS::LOG_FILE_DIRECTORY(), (saveDir_ / "log").string());
    EXPECT_EQ(CONSTANTS::BUILD_CONFIG_FILE_DIRECTORY(), (saveDir_ / "config").string());
}

}  // namespace
