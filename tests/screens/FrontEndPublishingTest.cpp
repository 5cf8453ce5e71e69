// The default publishing manager answers from the main configuration, and its social page
// goes through the address opener like every other link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/ROOT_MainConfig.h"
#include "core/Switches.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AddressOpener.h"
#include "publishing/ROOT_DefaultPublishingManager.h"

namespace {

// Puts the main configuration and the publishing manager on one world object, so both exist in
// each test. Which configuration the manager answers from is a separate choice, made through
// ROOT_MainConfig::Use at the start of each test.
class DefaultPublishing : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* holder = world.CreateObject("MainConfig");
        config = holder->AddComponent<Root::ROOT_MainConfig>();
        publisher = holder->AddComponent<Root::ROOT_DefaultPublishingManager>();
        // Warnings reach the console in debug mode (read from the configuration in use).
        config->debugMode = true;
        // The switches are reached through Root::Reach and are not a member of this fixture, so
        // the value outlives one test. TearDown turns it off again, otherwise the next test would
        // start in debug mode.
        Root::Reach<Root::Switches>().DebugMode(true);
    }
    void TearDown() override { Root::Reach<Root::Switches>().DebugMode(false); }
    engine::World world;
    Root::ROOT_MainConfig* config = nullptr;
    Root::ROOT_DefaultPublishingManager* publisher = nullptr;
};

TEST_F(DefaultPublishing, WithoutAMainConfigurationItAsksForNothingAndOffersTheLanguageButton) {
    // SetUp has already created a configuration component, but with none in use its values must
    // not matter. The language button is the one answer that falls back to true.
    Root::ROOT_MainConfig::Use(nullptr);
    EXPECT_FALSE(publisher->IfRequirePrivacyPolicy());
    EXPECT_TRUE(publisher->GetPrivacyPolicyPopupParams().empty());
    EXPECT_TRUE(publisher->AllowLanguageButton());
    EXPECT_FALSE(publisher->ShowFacebookButton());
    EXPECT_FALSE(publisher->ShowServicesButton());
    EXPECT_FALSE(publisher->ShowSupportButton());
}

TEST_F(DefaultPublishing, ItsAnswersAreTheMainConfigurations) {
    Root::ROOT_MainConfig::Use(config);
    // The four values set here are the opposite of the answers without a configuration, so a
    // manager that returned its fallbacks would fail on each of them.
    config->requirePrivacyPolicy = true;
    config->privacyPolicyLinks = {{"ui_privacy_policy_link", "https://example.com/privacy"}};
    config->allowLanguageButton = false;
    config->showFacebookButton = true;
    EXPECT_TRUE(publisher->IfRequirePrivacyPolicy());
    EXPECT_EQ(publisher->GetPrivacyPolicyPopupParams(), config->privacyPolicyLinks);
    EXPECT_FALSE(publisher->AllowLanguageButton());
    EXPECT_TRUE(publisher->ShowFacebookButton());
}

TEST_F(DefaultPublishing, TheSocialPageOpensOnlyAWebAddress) {
    struct Case {
        const char* address;
        bool opened;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"https://example.com/community", true, nullptr},
        {"", false, "no social page address is configured"},
        {"javascript:alert(1)", false, "the social page address was refused"},
    };
    Root::ROOT_MainConfig::Use(config);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // A new capture for each case keeps the warning of one row from satisfying the check of
        // the next.
        engine::LogCapture log;
        // The opener belongs to the world, which all rows share. Without clearing, the two
        // openings of the first row would still be counted in the second, where 0 is expected.
        engine::AddressOpener::Of(world).ClearRecord();
        config->facebookAddress = c.address;
        publisher->OpenFacebook();
        publisher->OpenFacebook();  // twice: the same page twice, nothing else
        EXPECT_EQ(engine::AddressOpener::Of(world).Recorded().size(), c.opened ? 2u : 0u);
        if (c.warning) {
            EXPECT_TRUE(log.Contains(c.warning, engine::LogLevel::Warning));
        }
    }
}

}  // namespace
