/*
 * Checks the plain data side of the binding: texts for levels and enums, the records handed to the
 * C library, and the events built by the factory functions. Most tests are tables of cases
 * compared in a loop and need no world. The configuration conversion is the exception: besides
 * building a C record it fills or empties the callback slots, so it runs in the fixture that owns
 * a world and a binding. Order, packing and null pointers are checked exactly, because the library
 * receives these records as raw memory.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "publishing/qmsdk/AppEvent.h"
#include "publishing/qmsdk/Config.h"
#include "publishing/qmsdk/LibWrapperHelper.h"
#include "publishing/qmsdk/Level.h"
#include "publishing/qmsdk/NativeTypes.h"
#include "publishing/qmsdk/PromotionEvent.h"
#include "publishing/qmsdk/Types.h"
#include "QmsdkTestSupport.h"

namespace {

using namespace qmsdk;

// The text joins chapter, number and the lower-case type with underscores, so Level(2, 7, Story)
// gives "2_7_story". Numbers are not padded.
TEST(QmsdkLevelTest, TextIsChapterNumberAndType) {
    struct Case {
        uint32_t chapter, number;
        LevelType type;
        const char* text;
    };
    // The last two rows cast 4 and 255 into the enum: a value without a name has to fall back to
    // "unknown" rather than fail.
    const Case cases[] = {
        {2, 7, LevelType::Story, "2_7_story"},
        {50, 3, LevelType::Bonus, "50_3_bonus"},
        {1, 12, LevelType::Challenge, "1_12_challenge"},
        {0, 0, LevelType::Unknown, "0_0_unknown"},
        {4, 2, static_cast<LevelType>(4), "4_2_unknown"},
        {4, 2, static_cast<LevelType>(255), "4_2_unknown"},
    };
    for (const Case& c : cases) EXPECT_EQ(Level(c.chapter, c.number, c.type).ToString(), c.text) << c.text;
}

TEST(QmsdkTypesTest, MomentsAndDifficultiesHaveTheirTexts) {
    EXPECT_EQ(Types::toString(LevelMoment::Before), "before");
    EXPECT_EQ(Types::toString(LevelMoment::After), "after");
    EXPECT_EQ(Types::toString(LevelMoment::Unknown), "unknown");
    // A value outside the named ones gets the same text as Unknown, and so does the difficulty of
    // 9 below.
    EXPECT_EQ(Types::toString(static_cast<LevelMoment>(7)), "unknown");
    EXPECT_EQ(Types::toString(LevelDifficulty::Easy), "easy");
    EXPECT_EQ(Types::toString(LevelDifficulty::Medium), "medium");
    EXPECT_EQ(Types::toString(LevelDifficulty::Hard), "hard");
    EXPECT_EQ(Types::toString(LevelDifficulty::Unknown), "unknown");
    EXPECT_EQ(Types::toString(static_cast<LevelDifficulty>(9)), "unknown");
}

// The sizes add up as 1 for type, 1 for status, 4 for chapter, 4 for number and 1 for the level
// type. Without packing, a four-byte chapter would normally be aligned to offset 4 instead of 2,
// and the library would read the wrong bytes.
TEST(QmsdkRecordsTest, ThePromotionRecordIsElevenPackedBytes) {
    EXPECT_EQ(sizeof(CPromotionEvent), 11u);
    EXPECT_EQ(offsetof(CPromotionEvent, type), 0u);
    EXPECT_EQ(offsetof(CPromotionEvent, status), 1u);
    // Offsets inside the nested level are added to the level's own offset, which gives positions
    // within the whole record.
    EXPECT_EQ(offsetof(CPromotionEvent, level) + offsetof(CLevel, chapter), 2u);
    EXPECT_EQ(offsetof(CPromotionEvent, level) + offsetof(CLevel, number), 6u);
    EXPECT_EQ(offsetof(CPromotionEvent, level) + offsetof(CLevel, type), 10u);
}

TEST(QmsdkRecordsTest, AMissingOrEmptyMapPassesNoArray) {
    const KeyValueMap empty;
    // The cast gives both list elements the same pointer type; a bare nullptr next to &empty would
    // not let the list's type be deduced.
    for (const KeyValueMap* map : {static_cast<const KeyValueMap*>(nullptr), &empty}) {
        const LibWrapperHelper::CKeyValueParams params = LibWrapperHelper::_toArrayOfCKeyValueParam(map);
        // An empty map is treated exactly like a missing one: the pointer is null, not the address
        // of an array with no entries.
        EXPECT_EQ(params.data(), nullptr);
        EXPECT_EQ(params.count(), 0u);
    }
}

TEST(QmsdkRecordsTest, AMapPassesItsPairsInTheirOrder) {
    // The keys are deliberately not alphabetical. A sorted container would pass alpha, mid, zeta,
    // so this input shows that insertion order is kept.
    const KeyValueMap map{{"zeta", "1"}, {"alpha", "2"}, {"mid", ""}};
    // The map and params both stay in scope while the raw key and value pointers are read below.
    const LibWrapperHelper::CKeyValueParams params = LibWrapperHelper::_toArrayOfCKeyValueParam(&map);
    // These two ASSERTs guard the indexing in the loop, which would read out of bounds or through
    // null if they failed.
    ASSERT_EQ(params.count(), 3u);
    ASSERT_NE(params.data(), nullptr);
    // The empty value of "mid" must arrive as an empty C string, not as a null pointer.
    const char* expected[][2] = {{"zeta", "1"}, {"alpha", "2"}, {"mid", ""}};
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_STREQ(params.data()[i].key, expected[i][0]);
        EXPECT_STREQ(params.data()[i].value, expected[i][1]);
    }
}

TEST(QmsdkRecordsTest, AKeyValueMapCopiesAGivenMapAndAMissingOneGivesAnEmptyOne) {
    const KeyValueMap source{{"a", "1"}, {"b", "2"}};
    // Built from a pointer, so callers can hand over an optional map without testing it first;
    // null gives an empty map, as the last check shows.
    const KeyValueMap copied(&source);
    EXPECT_EQ(copied.size(), 2u);
    EXPECT_EQ(copied.at("b"), "2");
    EXPECT_TRUE(KeyValueMap(nullptr).empty());
}

// Pins the values a game gets when it sets nothing. Ads are off by default, while the fallback and
// can-play switches are already on, so enabling ads is enough to bring those into effect.
TEST(QmsdkRecordsTest, DefaultsOfTheConfigurationRecords) {
    const Config config;
    EXPECT_FALSE(config.ads.enabled);
    EXPECT_TRUE(config.ads.interstitialFallbackEnabled);
    EXPECT_TRUE(config.ads.canPlayWithNoFill);
    EXPECT_TRUE(config.ads.canPlayWithCapReached);
    EXPECT_EQ(config.ads.loadRetryIntervalInSeconds, 10u);
    EXPECT_EQ(config.ads.maxNotLoadedYetErrorsInARow, 2);
    EXPECT_TRUE(config.ads.androidInterstitialAdUnit.empty());
    EXPECT_TRUE(config.ads.testDevicesIdList.empty());
    EXPECT_FALSE(config.debugMode);
    EXPECT_EQ(config.logLevel, LogLevel::Fatal);
    EXPECT_EQ(config.crashReporterLogLevel, LogLevel::Warn);
    // An empty std::function tests as false, and the conversion relies on that to tell which
    // callbacks were given.
    EXPECT_FALSE(config.onInitialized);
}

// Gives the conversion test a new world and binding, so that slots filled by another test do not
// affect its IsRegistered checks.
class QmsdkConversionTest : public qmsdktest::QmsdkFixture {};

TEST_F(QmsdkConversionTest, TheConfigurationRecordCopiesEveryFieldAndOnlyGivenCallbacks) {
    Config config;
    // Most values set here differ from their defaults, such as 30 against 10 and -1 against 2, so
    // a field the conversion forgot to copy would show up as its default.
    config.ads.enabled = true;
    config.ads.canPlayWithNoFill = false;
    config.ads.loadRetryIntervalInSeconds = 30;
    config.ads.maxNotLoadedYetErrorsInARow = -1;
    config.ads.androidInterstitialAdUnit = "unit-a";
    config.ads.iosRewardedAdUnit = "unit-r";
    config.ads.testDevicesIdList = {"dev1", "dev2"};
    config.debugMode = true;
    config.logLevel = LogLevel::All;
    config.onInitialized = [] {};
    config.onMessageLogged = [](LogLevel, const std::string&, const std::string&) {};

    // The caller owns the returned record and gives it back through _destroyCConfigPtr, as is done
    // at the end of each half of this test.
    CConfig* record = LibWrapperHelper::_createCConfigPtr(config);
    ASSERT_NE(record->ads, nullptr);
    EXPECT_TRUE(record->ads->enabled);
    EXPECT_TRUE(record->ads->interstitialFallbackEnabled);
    EXPECT_FALSE(record->ads->canPlayWithNoFill);
    EXPECT_EQ(record->ads->loadRetryIntervalInSeconds, 30u);
    EXPECT_EQ(record->ads->maxNotLoadedYetErrorsInARow, -1);
    EXPECT_EQ(LibWrapperHelper::_readString(*record->ads, &CAdConfig::androidInterstitialAdUnit), "unit-a");
    EXPECT_EQ(LibWrapperHelper::_readString(*record->ads, &CAdConfig::iosRewardedAdUnit), "unit-r");
    // A unit that was never set reads back as an empty string.
    EXPECT_EQ(LibWrapperHelper::_readString(*record->ads, &CAdConfig::androidRewardedAdUnit), "");
    // An ASSERT, because the two lines below index the list and need both entries to exist.
    ASSERT_EQ(record->ads->testDevicesIdListSize, 2u);
    EXPECT_STREQ(record->ads->testDevicesIdList[0], "dev1");
    EXPECT_STREQ(record->ads->testDevicesIdList[1], "dev2");
    EXPECT_TRUE(record->debugMode);
    // The record carries log levels as numbers: All becomes 6, and the untouched crash reporter
    // default, Warn, becomes 3.
    EXPECT_EQ(record->logLevel, 6u);
    EXPECT_EQ(record->crashReporterLogLevel, 3u);
    // The record holds a fixed C function, not the game's std::function. That one is kept in the
    // slot, where the C function finds it when the library calls.
    EXPECT_EQ(record->onInitialized, &LibWrapperHelper::_internalCOnInitialized);
    EXPECT_EQ(record->onMessageLogged, &LibWrapperHelper::_internalCOnMessageLogged);
    // A callback the game did not give stays null in the record and its slot stays empty.
    EXPECT_EQ(record->onConsentFlowFinished, nullptr);
    EXPECT_EQ(record->onGlobalIdUpdated, nullptr);
    // User data is null even for the callbacks that are set, since the callback is found through
    // the slot and not through this pointer.
    EXPECT_EQ(record->onInitializedUserData, nullptr);
    EXPECT_EQ(record->onMessageLoggedUserData, nullptr);
    EXPECT_TRUE(LibWrapperHelper::IsRegistered(&LibWrapperHelper::Slots::_externalOnInitialized));
    EXPECT_FALSE(LibWrapperHelper::IsRegistered(&LibWrapperHelper::Slots::_externalOnConsentFlowFinished));
    LibWrapperHelper::_destroyCConfigPtr(record);

    // A configuration without callbacks empties the slots an earlier one filled.
    CConfig* bare = LibWrapperHelper::_createCConfigPtr(Config{});
    EXPECT_EQ(bare->ads->testDevicesIdList, nullptr);
    EXPECT_EQ(bare->ads->testDevicesIdListSize, 0u);
    EXPECT_EQ(bare->onInitialized, nullptr);
    // Without this clearing, the callback from the first configuration would still be registered
    // after the second conversion.
    EXPECT_FALSE(LibWrapperHelper::IsRegistered(&LibWrapperHelper::Slots::_externalOnInitialized));
    LibWrapperHelper::_destroyCConfigPtr(bare);
}

TEST(QmsdkAppEventTest, FactoriesNameTheirEventsAndParameters) {
    const Level level(2, 7, LevelType::Story);
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        AppEvent event;
        const char* name;
        Pairs parameters;
    };
    // Values are sent as text: 3 stars become "3" and a bool becomes "true" or "false". A moment
    // of Unknown is still sent as "unknown", whereas StorySkipped without a moment leaves out the
    // "when" pair altogether.
    const Case cases[] = {
        {AppEvent::LevelStarted(level), "levelStart", {{"level", "2_7_story"}}},
        {AppEvent::LevelFailed(level), "levelFailed", {{"level", "2_7_story"}}},
        {AppEvent::LevelCompleted(level, 3, true), "levelCompleted", {{"level", "2_7_story"}, {"stars", "3"}, {"mouse", "true"}}},
        {AppEvent::LevelCompleted(level, 0, false), "levelCompleted", {{"level", "2_7_story"}, {"stars", "0"}, {"mouse", "false"}}},
        {AppEvent::TutorialStarted(), "tutorialStart", {}},
        {AppEvent::TutorialCompleted(), "tutorialCompleted", {}},
        {AppEvent::TutorialSkipped(), "tutorialSkipped", {}},
        {AppEvent::CinematicsStarted(level, LevelMoment::Before), "cinematicsStarted", {{"where", "2_7_story"}, {"when", "before"}}},
        {AppEvent::CinematicsSkipped(level, LevelMoment::After), "cinematicsSkipped", {{"where", "2_7_story"}, {"when", "after"}}},
        {AppEvent::CinematicsCompleted(level, LevelMoment::Unknown), "cinematicsCompleted", {{"where", "2_7_story"}, {"when", "unknown"}}},
        {AppEvent::StoryStarted(level, LevelMoment::Before), "storyStarted", {{"where", "2_7_story"}, {"when", "before"}}},
        {AppEvent::StorySkipped(level, LevelMoment::After), "storySkipped", {{"where", "2_7_story"}, {"when", "after"}}},
        {AppEvent::StorySkipped(level), "storySkipped", {{"where", "2_7_story"}}},
        {AppEvent::StoryCompleted(level, LevelMoment::After), "storyCompleted", {{"where", "2_7_story"}, {"when", "after"}}},
        {AppEvent::DifficultyChanged(LevelDifficulty::Hard), "difficultyChanged", {{"difficulty", "hard"}}},
        {AppEvent::HowToPlayClicked(), "howToPlay", {}},
        {AppEvent::FacebookLike(), "facebookLike", {}},
        {AppEvent::FacebookLogin(), "facebookLogin", {}},
        {AppEvent::FacebookShare("level"), "facebookShare", {{"what", "level"}}},
        {AppEvent::ShopItemPurchased("lamp"), "shopItemBought", {{"item", "lamp"}}},
        {AppEvent::AchievementRead("a1"), "achievementRead", {{"id", "a1"}}},
        {AppEvent::AchievementUnlocked("a2"), "achievementUnlocked", {{"id", "a2"}}},
        {AppEvent::DiamondAchieved(), "diamondAchieved", {}},
        {AppEvent::SoundMuted(), "fxMuted", {}},
        {AppEvent::MusicMuted(), "musicMuted", {}},
        {AppEvent::MoreGamesClicked(), "moreGamesClicked", {}},
        {AppEvent::MoreGamesGameClicked(), "moreGamesGameClicked", {}},
        {AppEvent::MoreGamesGamePlayed(), "moreGamesGamePlay", {}},
        {AppEvent::PlayerNameChanged("Ada"), "playerName", {{"name", "Ada"}}},
        {AppEvent::InviteFriend(), "inviteFriend", {}},
        {AppEvent::FacebookUserData("7", "a@b", "Ada"), "facebookUserData", {{"id", "7"}, {"email", "a@b"}, {"name", "Ada"}}},
        {AppEvent::PlayerId("p9"), "playerId", {{"id", "p9"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.event.name(), c.name);
        // Copied into a vector so that both sides of the comparison have the same type and element
        // order counts.
        Pairs got(c.event.parameters().begin(), c.event.parameters().end());
        EXPECT_EQ(got, c.parameters) << c.name;
    }
}

TEST(QmsdkPromotionEventTest, FactoriesSetTypeStatusAndLevel) {
    using Type = PromotionEvent::PromotionEventType;
    using Status = PromotionEvent::LevelStatus;
    const Level level(2, 2, LevelType::Story);
    // The level is spread over three fields so that each one is compared by itself and a failure
    // names the one that differs.
    struct Case {
        PromotionEvent event;
        Type type;
        Status status;
        uint32_t chapter, number;
        LevelType levelType;
    };
    // Events not tied to a level carry status Unknown and level 0, 0, Unknown. Won and lost levels
    // share the type EndOfLevel and differ only in status.
    const Case cases[] = {
        {PromotionEvent(Type::MainMenu), Type::MainMenu, Status::Unknown, 0, 0, LevelType::Unknown},
        {PromotionEvent::GameEndPreCredits(), Type::GameEndPreCredits, Status::Unknown, 0, 0, LevelType::Unknown},
        {PromotionEvent::GameEndPostCredits(), Type::GameEndPostCredits, Status::Unknown, 0, 0, LevelType::Unknown},
        {PromotionEvent::MainMenu(), Type::MainMenu, Status::Unknown, 0, 0, LevelType::Unknown},
        {PromotionEvent::MapScene(), Type::MapScene, Status::Unknown, 0, 0, LevelType::Unknown},
        {PromotionEvent::LevelEndWon(level), Type::EndOfLevel, Status::Won, 2, 2, LevelType::Story},
        {PromotionEvent::LevelEndLost(level), Type::EndOfLevel, Status::Lost, 2, 2, LevelType::Story},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.event.type, c.type);
        EXPECT_EQ(c.event.status, c.status);
        EXPECT_EQ(c.event.level.chapter, c.chapter);
        EXPECT_EQ(c.event.level.number, c.number);
        EXPECT_EQ(c.event.level.type, c.levelType);
    }
    // The number itself is fixed because it is what the library receives; the enforce test expects
    // the same 4 in the recorded call.
    EXPECT_EQ(static_cast<int>(Type::EndOfLevel), 4);
}

}  // namespace
