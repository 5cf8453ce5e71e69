// The default manager: the rate-us count after configured levels, the level limit, and a
// start-up that records no consent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/ROOT_ConfigManager.h"
#include "progress/ProgressFixture.h"
#include "publishing/IOSCanOpenURL.h"
#include "publishing/ROOT_DefaultPublishingManager.h"
#include "publishing/RateUs.h"

namespace {

using progress_test::ProgressFixture;
using Root::RateUsLevel;

// Exercises the default manager on the config object of a progress world: tests set
// rateUsAfterLevels or _lastLevel, then raise hub events or query the manager. A counted occasion
// runs from the profile's current level through hub->OnMapLoaded to the number in the settings
// store, so the level has to be set before the map load is raised, and Init has to come before
// both. ShouldShowRateUs and the level limit are asked without Init. The CheckUrl test uses none
// of this fixture.
class DefaultPublishingManagerTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        UseKitchenLevels(3);
        profile = StartProfile();
        // Init is left to the tests, so that entries can be set before it and plain queries can do
        // without it.
        manager = config->gameObject()->AddComponent<Root::ROOT_DefaultPublishingManager>();
    }
    // -1 is the default for a count that was not stored, so expecting -1 checks that nothing was
    // written at all, which a default of 0 could not tell from a stored 0.
    int Count() { return Store().GetInt(Root::ROOT_DefaultPublishingManager::SAVED_RATE_US_COUNT, -1); }
    // Replaces the level's whole list. In it -1 is a star not earned, while 0 and up is an earned
    // one, with 0 for easy.
    void EarnStars(const std::string& level, std::vector<int> stars) { profile->GetLevelData(level)->stars = std::move(stars); }

    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    Root::ROOT_DefaultPublishingManager* manager = nullptr;
};

TEST_F(DefaultPublishingManagerTest, EachMapLoadAfterTheListedLevelCountsOnceUpToTheNumberOfEntries) {
    manager->rateUsAfterLevels = {{"1_3", 0}};
    manager->Init();
    profile->SetCurrentLevelWithoutLogic("1_2");
    hub->OnMapLoaded();
    EXPECT_EQ(Count(), -1) << "another level counts nothing";
    profile->SetCurrentLevelWithoutLogic("1_3");
    hub->OnMapLoaded();
    EXPECT_EQ(Count(), 1);
    hub->OnMapLoaded();
    hub->OnMapLoaded();
    EXPECT_EQ(Count(), 1) << "the count stops at the number of entries";
}

TEST_F(DefaultPublishingManagerTest, ASecondInitSubscribesNoSecondCount) {
    // Two entries put the ceiling at 2, so a doubled subscription would show as 2 after the single
    // map load. With one entry the ceiling would hide it at 1.
    manager->rateUsAfterLevels = {{"1_1", 0}, {"1_2", 0}};
    manager->Init();
    manager->Init();
    profile->SetCurrentLevelWithoutLogic("1_1");
    hub->OnMapLoaded();
    EXPECT_EQ(Count(), 1);
}

TEST_F(DefaultPublishingManagerTest, AStarRequirementIsMetByThatStarOnly) {
    struct Case {
        const char* name;
        std::vector<RateUsLevel> entries;
        std::vector<int> stars;  // the level's saved star list
        bool shows;
    };
    // The number in an entry is a star's position counted from 1, not a total: 2 looks at the
    // second value, so {-1, 2, -1} meets it. One met entry for the level is enough. For 4 out of
    // three stars, or for -1, there is no star to look at and the answer is false.
    const std::vector<Case> cases = {
        {"no star needed", {{"1_2", 0}}, {-1, -1, -1}, true},
        {"second star not earned", {{"1_2", 2}}, {0, -1, -1}, false},
        {"second star earned at easy", {{"1_2", 2}}, {0, 0, -1}, true},
        {"second star earned, first not", {{"1_2", 2}}, {-1, 2, -1}, true},
        {"unmet entry, then one needing none", {{"1_2", 2}, {"1_2", 0}}, {-1, -1, -1}, true},
        {"more stars asked than the list holds", {{"1_2", 4}}, {0, 0, 0}, false},
        {"a negative requirement", {{"1_2", -1}}, {0, 0, 0}, false},
        {"another level's entry", {{"1_1", 0}}, {0, 0, 0}, false},
        {"no entries", {}, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->rateUsAfterLevels = c.entries;
        EarnStars("1_2", c.stars);
        EXPECT_EQ(manager->ShouldShowRateUs("1_2"), c.shows);
    }
}

TEST_F(DefaultPublishingManagerTest, ALevelWithoutSavedDataMeetsNoStarRequirement) {
    manager->rateUsAfterLevels = {{"9_9", 1}};
    EXPECT_FALSE(manager->ShouldShowRateUs("9_9"));
    manager->rateUsAfterLevels = {{"9_9", 0}};
    EXPECT_TRUE(manager->ShouldShowRateUs("9_9"));
}

TEST_F(DefaultPublishingManagerTest, ThePolicyIsNotRecordedAsAcceptedByStartingUp) {
    auto* configManager = config->gameObject()->AddComponent<Root::ROOT_ConfigManager>();
    // The reference is set by hand because the config manager's own Init is not run here.
    configManager->PublishingManager.Reset(manager);
    config->requirePrivacyPolicy = true;
    manager->Init();
    EXPECT_FALSE(Store().HasKey(Root::CONSTANTS::PRIVACY_POLICY_KEY));
    EXPECT_FALSE(Root::CONSTANTS::PRIVACY_POLICY_ACCEPTED());
    // The answer follows the requirement at the time of asking: the flag changes after Init, and
    // the same call turns true with still no key stored.
    config->requirePrivacyPolicy = false;
    EXPECT_TRUE(Root::CONSTANTS::PRIVACY_POLICY_ACCEPTED()) << "no policy asked: it counts as accepted";
    EXPECT_FALSE(Store().HasKey(Root::CONSTANTS::PRIVACY_POLICY_KEY));
}

TEST_F(DefaultPublishingManagerTest, TheLevelLimitIsTheConfiguredLastLevel) {
    EXPECT_FALSE(manager->IsLimitedLevels());
    EXPECT_EQ(manager->LastLevel(), "");
    manager->_lastLevel = "1_2";
    EXPECT_TRUE(manager->IsLimitedLevels());
    EXPECT_EQ(manager->LastLevel(), "1_2");
    // A method that merely hid the interface's one, instead of overriding it, would pass the
    // direct calls and fail here.
    Root::IPublishingManager& publishing = *manager;
    EXPECT_TRUE(publishing.IsLimitedLevels()) << "through the interface";
}

TEST_F(DefaultPublishingManagerTest, TheMobileManagerStartsUpAsTheDefault) {
    // The fixture's own manager is not initialised in this test, so the count can come from the
    // mobile one alone.
    auto* mobile = world->CreateObject("mobile")->AddComponent<Root::DefaultMobilePublishingManager>();
    mobile->rateUsAfterLevels = {{"1_1", 0}};
    mobile->Init();
    profile->SetCurrentLevelWithoutLogic("1_1");
    hub->OnMapLoaded();
    EXPECT_EQ(Count(), 1);
}

// Without the publisher there is no rate-us dialog: the dialog's steps leave the store and the
// count alone, and only the manager's map loads count occasions.
TEST_F(DefaultPublishingManagerTest, TheRateUsDialogShowsNothingAndStoresNothing) {
    manager->rateUsAfterLevels = {{"1_1", 0}};
    manager->Init();
    // Taken after Init, so that anything start-up stores is not held against the dialog. The whole
    // store is compared, not just the count.
    const auto before = Store().All();
    Root::RateUs dialog;
    dialog.Show();
    dialog.OnConfirm();
    EXPECT_EQ(Store().All(), before);
    profile->SetCurrentLevelWithoutLogic("1_1");
    hub->OnMapLoaded();
    EXPECT_EQ(Count(), 1) << "the occasion still counts once";
}

TEST(IOSCanOpenURL, NoAddressCountsAsOpenable) {
    for (const char* url : {"", "https://example.com", "fb://profile/1", "veld2://open", "not an address"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(Root::IOSCanOpenURL::CheckUrl(url));
    }
}

}  // namespace
