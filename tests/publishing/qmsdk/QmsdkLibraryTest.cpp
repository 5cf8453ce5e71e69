/*
 * Runs the SDK binding against a loaded shared library whose answers, delays and lost callbacks
 * are scripted in JSON. Tests that expect a callback usually set the script, initialise, make the
 * call, then use Deliver, which waits for the library's due callbacks and steps one frame so the
 * dispatcher runs them. Between a call and its close, the game's callback sits in a
 * LibWrapperHelper slot, so some tests check the slot as well as the result code. A script must be
 * set before the call it shapes. The last fixture points the binding at a path that holds no
 * library.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "publishing/qmsdk/AdManager.h"
#include "publishing/qmsdk/AppEventTracker.h"
#include "publishing/qmsdk/LibWrapperHelper.h"
#include "publishing/qmsdk/Promotion.h"
#include "publishing/qmsdk/QuillmoorSDK.h"
#include "publishing/qmsdk/RemoteConfig.h"
#include "publishing/qmsdk/Types.h"
#include "QmsdkTestSupport.h"

namespace {

using namespace qmsdk;
using nlohmann::json;

// The binding over the real stand-in library, scripted per test.
class QmsdkLibraryTest : public qmsdktest::QmsdkFixture {
protected:
    // Initialises with ads on and waits for the initialised callback on the main thread.
    void Initialize() {
        // Zeroed on entry because a test may initialise several times on one fixture, as the loop
        // over scripted answers does; without this the second pass would count 2 and fail.
        initialised_ = 0;
        Config config;
        config.ads.enabled = true;
        config.onInitialized = [this] { ++initialised_; };
        QuillmoorSDK::initialize(config);
        // Both ASSERTs return from this helper only. The failure is recorded, but the calling test
        // carries on with its next line.
        ASSERT_TRUE(Deliver());
        ASSERT_EQ(initialised_, 1);
    }
    // Forces the initialisation delay to 0, but sets the two close delays only where the script
    // names none, so a test can hold a close back. A script with onAdClosed 30 keeps the 30 and
    // gains 0 for onInitialized and onPromotionClosed. The first assignment creates "delays" when
    // it is absent, and the contains checks after it rely on that.
    static json Fast(json script = json::object()) {
        script["delays"]["onInitialized"] = 0;
        if (!script["delays"].contains("onAdClosed")) script["delays"]["onAdClosed"] = 0;
        if (!script["delays"].contains("onPromotionClosed")) script["delays"]["onPromotionClosed"] = 0;
        return script;
    }

    // Counts runs of the initialised callback, so a repeated call shows up as 2 rather than
    // passing as a plain true.
    int initialised_ = 0;
};

TEST_F(QmsdkLibraryTest, AShownInterstitialClosesOnTheMainThreadOnce) {
    Script(Fast());
    Initialize();
    EXPECT_TRUE(QuillmoorSDK::isAvailable());
    EXPECT_TRUE(AdManager::isEnabled());
    EXPECT_TRUE(AdManager::isInterstitialAdReady("interstitial_default"));
    // The callback captures this vector by reference and runs in a later frame, so it has to
    // outlive the Deliver and Steps calls below.
    std::vector<AdPresentationState> closes;
    const KeyValueMap tracking{{"level", "1_1"}};
    EXPECT_EQ(AdManager::showInterstitialAd("interstitial_default", &tracking,
                                            [&](AdPresentationState state) { closes.push_back(state); }),
              ResultCode::Success);
    ASSERT_TRUE(Deliver());
    EXPECT_EQ(closes, (std::vector<AdPresentationState>{AdPresentationState::Dismissed}));
    // Two further frames give a duplicate close the chance to arrive before the count is checked
    // again.
    Steps(2);
    EXPECT_EQ(closes.size(), 1u);
    // The slot is empty once the close has been passed on, so a later close would find no callback
    // to call.
    EXPECT_FALSE(LibWrapperHelper::IsRegistered(&LibWrapperHelper::Slots::_externalOnAdClosed_showInterstitialAd));
}

TEST_F(QmsdkLibraryTest, ScriptedAnswersComeBackAsResultCodesWithoutAClose) {
    const std::pair<const char*, ResultCode> answers[] = {
        {"NoFill", ResultCode::NoFill},
        {"CapReached", ResultCode::CapReached},
        {"NotLoadedYet", ResultCode::NotLoadedYet},
        {"PlacementNotAvailable", ResultCode::PlacementNotAvailable},
    };
    for (const auto& [name, code] : answers) {
        // Each answer needs its own world and binding. Fresh also puts the library back to its
        // defaults, so it must come before Script or it would wipe the scripted answer.
        Fresh();
        Script(Fast({{"answers", {{"showInterstitialAd", name}}}}));
        Initialize();
        bool closed = false;
        EXPECT_EQ(AdManager::showInterstitialAd("interstitial_default", nullptr, [&](AdPresentationState) { closed = true; }),
                  code)
            << name;
        // A refused show must leave nothing to deliver. Waiting for pending callbacks and then
        // stepping rules out a close that is merely late.
        ASSERT_TRUE(Deliver());
        Steps(2);
        EXPECT_FALSE(closed) << name;
    }
}

TEST_F(QmsdkLibraryTest, ALostCloseNeverCallsBackButTheAdIsGone) {
    Script(Fast({{"lost", {"onAdClosed"}}}));
    Initialize();
    int closes = 0;
    // The show itself still succeeds; only the report of its close is dropped by the script.
    EXPECT_EQ(AdManager::showInterstitialAd("interstitial_default", nullptr, [&](AdPresentationState) { ++closes; }),
              ResultCode::Success);
    ASSERT_TRUE(Deliver());
    Steps(3);
    EXPECT_EQ(closes, 0);
    // The ad closed without a word: the next one may show.
    EXPECT_EQ(AdManager::showInterstitialAd("interstitial_default", nullptr, nullptr), ResultCode::Success);
}

TEST_F(QmsdkLibraryTest, ALostInitialisationNeverCallsTheGameBack) {
    Script({{"delays", {{"onInitialized", 0}}}, {"lost", {"onInitialized"}}});
    Config config;
    config.onInitialized = [this] { ++initialised_; };
    QuillmoorSDK::initialize(config);
    // Deliver succeeds here because a lost callback does not stay pending; otherwise the wait
    // would time out and return false.
    ASSERT_TRUE(Deliver());
    Steps(3);
    EXPECT_EQ(initialised_, 0);
}

TEST_F(QmsdkLibraryTest, ASecondShowOfAKindWhileOneIsOpenIsAlreadyDisplayed) {
    // The delay keeps the first ad open while the second show is tried. Deliver is not used after
    // the shows, since it would wait for that pending close; the test calls the close entry point
    // itself.
    Script(Fast({{"delays", {{"onAdClosed", 30}}}}));
    Initialize();
    std::vector<std::string> closes;
    EXPECT_EQ(AdManager::showInterstitialAd("interstitial_default", nullptr, [&](AdPresentationState) { closes.push_back("first"); }),
              ResultCode::Success);
    EXPECT_EQ(AdManager::showInterstitialAd("interstitial_default", nullptr, [&](AdPresentationState) { closes.push_back("second"); }),
              ResultCode::AlreadyDisplayed);
    EXPECT_FALSE(AdManager::isInterstitialAdReady("interstitial_default"));
    // Another kind is not held by it.
    EXPECT_EQ(AdManager::showRewardedAd("rewarded", nullptr, nullptr), ResultCode::Success);

    // The slot took the second caller's callback: the close calls it, once, and clears the slot.
    LibWrapperHelper::_internalCOnAdClosed_showInterstitialAd(0, nullptr);
    // The second call finds the slot already emptied and queues nothing, which is why one entry is
    // expected after the frame below.
    LibWrapperHelper::_internalCOnAdClosed_showInterstitialAd(0, nullptr);
    Steps(1);
    EXPECT_EQ(closes, (std::vector<std::string>{"second"}));
}

TEST_F(QmsdkLibraryTest, EnforcePassesTheEventAndItsCloseComesBack) {
    const std::string record = TempFile("calls.jsonl");
    Script(Fast({{"record", record}}));
    Initialize();
    int closes = 0;
    const PromotionEvent event = PromotionEvent::LevelEndWon(Level(2, 2, LevelType::Story));
    EXPECT_EQ(Promotion::enforce(event, [&] { ++closes; }), ResultCode::Success);
    ASSERT_TRUE(Deliver());
    EXPECT_EQ(closes, 1);

    // Stays null if no enforce call was recorded, which the ASSERT below catches before the fields
    // are read. With several such lines the last one would win.
    json enforced;
    for (const json& line : ReadLines(record))
        if (line.value("call", "") == "enforce") enforced = line;
    ASSERT_FALSE(enforced.is_null());
    // The record holds the raw numbers passed to the library: type 4 is EndOfLevel, status 1 is
    // Won, and the level array is chapter, number and type, here 2, 2 and Story as 1.
    EXPECT_EQ(enforced["type"], 4);
    EXPECT_EQ(enforced["status"], 1);
    EXPECT_EQ(enforced["level"], json::array({2, 2, 1}));
}

TEST_F(QmsdkLibraryTest, EnforceWithoutACallbackClearsAnEarlierOne) {
    // The long close delay keeps the promotion open, so the slot can be examined before and after
    // the second enforce, and a web view is still there to be closed.
    Script(Fast({{"delays", {{"onPromotionClosed", 30}}}}));
    Initialize();
    int closes = 0;
    EXPECT_EQ(Promotion::enforce(PromotionEvent::MainMenu(), [&] { ++closes; }), ResultCode::Success);
    EXPECT_TRUE(LibWrapperHelper::IsRegistered(&LibWrapperHelper::Slots::_externalOnPromotionClosed));
    // Only the effect on the slot matters here, so the result code is not checked.
    Promotion::enforce(PromotionEvent::MapScene());
    EXPECT_FALSE(LibWrapperHelper::IsRegistered(&LibWrapperHelper::Slots::_externalOnPromotionClosed));
    // The library's close of the first promotion now queues nothing.
    EXPECT_TRUE(QuillmoorSDK::closeActiveWebView());
    ASSERT_TRUE(Deliver());
    Steps(2);
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(QuillmoorSDK::closeActiveWebView()) << "no web view is open any more";
}

TEST_F(QmsdkLibraryTest, AnOfflineSdkAnswersNetworkErrorAndHasNoAds) {
    Script(Fast({{"online", false}}));
    // Initialisation still calls back when offline, as the helper's own checks require; the calls
    // after it are what fail.
    Initialize();
    EXPECT_FALSE(AdManager::isEnabled());
    EXPECT_FALSE(AdManager::isInterstitialAdReady("interstitial_default"));
    EXPECT_EQ(AdManager::showInterstitialAd("interstitial_default", nullptr, nullptr), ResultCode::NetworkError);
    EXPECT_EQ(Promotion::enforce(PromotionEvent::MainMenu()), ResultCode::NetworkError);
}

TEST_F(QmsdkLibraryTest, TrackedEventsReachTheLibraryWithTheirParametersInOrder) {
    const std::string record = TempFile("calls.jsonl");
    Script(Fast({{"record", record}}));
    // Events are tracked without initialising first, and the record is read straight afterwards
    // with no Deliver, because no callback is involved.
    AppEventTracker::trackEvent(AppEvent::LevelCompleted(Level(1, 3, LevelType::Story), 2, false));
    AppEventTracker::trackEvent("bare", nullptr);
    std::vector<json> tracked;
    for (const json& line : ReadLines(record))
        if (line.value("call", "") == "trackEvent") tracked.push_back(line);
    ASSERT_EQ(tracked.size(), 2u);
    EXPECT_EQ(tracked[0]["name"], "levelCompleted");
    // Parameters are recorded as an array of pairs, so their order can be compared. A JSON object
    // would not show it, since nlohmann::json sorts object keys by default.
    EXPECT_EQ(tracked[0]["parameters"], json::parse(R"([["level","1_3_story"],["stars","2"],["mouse","false"]])"));
    EXPECT_EQ(tracked[1]["parameters"], json::array());
}

TEST_F(QmsdkLibraryTest, RemoteValuesAndResultTextsComeFromTheLibrary) {
    Script({{"remoteConfig", {{"lives", 5}, {"ratio", 0.5}, {"title", "Hello"}, {"promo", true}}}});
    // Each fallback differs from the scripted value, so the result tells which source answered:
    // "lives" gives 5 and not 1, while "missing" gives the 1 passed in.
    EXPECT_EQ(RemoteConfig::getLongValue("lives", 1), 5);
    EXPECT_EQ(RemoteConfig::getLongValue("missing", 1), 1);
    EXPECT_DOUBLE_EQ(RemoteConfig::getDoubleValue("ratio", 2.0), 0.5);
    EXPECT_EQ(RemoteConfig::getStringValue("title", "x"), "Hello");
    EXPECT_EQ(RemoteConfig::getStringValue("missing", "fallback"), "fallback");
    EXPECT_TRUE(RemoteConfig::getBooleanValue("promo", false));
    // The library's text has a space. Without a library the same code reads "NoFill", so this
    // proves where the text came from.
    EXPECT_EQ(Types::toHumanReadable(ResultCode::NoFill), "No fill");
}

// A world whose library is missing.
class QmsdkMissingLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        world_ = std::make_unique<engine::World>();
        QuillmoorSDK::useLibrary("/nonexistent/qmsdk/libquillmoorsdk.so");
    }
    std::unique_ptr<engine::World> world_;
};

TEST_F(QmsdkMissingLibraryTest, EveryCallAnswersAsWithoutAnSdkAndItIsReportedOnce) {
    // Must exist before the first SDK call, or the load error would be logged before anything
    // captures it.
    engine::LogCapture capture;
    bool called = false;
    Config config;
    config.onInitialized = [&] { called = true; };
    QuillmoorSDK::initialize(config);
    // The dispatcher is there even though the library is not.
    EXPECT_NE(QuillmoorSDK::_dispatcher(), nullptr);
    EXPECT_FALSE(QuillmoorSDK::isAvailable());
    EXPECT_FALSE(QuillmoorSDK::closeActiveWebView());
    EXPECT_FALSE(AdManager::isEnabled());
    EXPECT_FALSE(AdManager::isAdReady("p"));
    EXPECT_FALSE(AdManager::isInterstitialAdReady("p"));
    EXPECT_FALSE(AdManager::isRewardedAdReady("p"));
    EXPECT_EQ(AdManager::showAd("p", nullptr, [&](AdPresentationState) { called = true; }), ResultCode::NotInitialized);
    EXPECT_EQ(AdManager::showInterstitialAd("p", nullptr, [&](AdPresentationState) { called = true; }),
              ResultCode::NotInitialized);
    EXPECT_EQ(AdManager::showRewardedAd("p", nullptr, nullptr), ResultCode::NotInitialized);
    // A refused show must not leave its callback behind in the slot.
    EXPECT_FALSE(LibWrapperHelper::IsRegistered(&LibWrapperHelper::Slots::_externalOnAdClosed_showInterstitialAd));
    EXPECT_EQ(Promotion::enforce(PromotionEvent::MainMenu(), [&] { called = true; }), ResultCode::NotInitialized);
    AppEventTracker::trackEvent(AppEvent::TutorialStarted());
    // With no library to ask, the getters hand back the caller's own fallback.
    EXPECT_EQ(RemoteConfig::getLongValue("k", 42), 42);
    EXPECT_DOUBLE_EQ(RemoteConfig::getDoubleValue("k", 1.5), 1.5);
    EXPECT_EQ(RemoteConfig::getStringValue("k", "d"), "d");
    EXPECT_TRUE(RemoteConfig::getBooleanValue("k", true));
    EXPECT_EQ(Types::toHumanReadable(ResultCode::NoFill), "NoFill");
    // Callbacks run during a frame, so called proves nothing until a few frames have passed.
    for (int i = 0; i < 3; ++i) world_->Step(1.0f / 60.0f);
    EXPECT_FALSE(called);
    // The many calls above share one report. The count covers every captured message at error
    // level, so an unrelated error in this test would fail it too.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("QMSDK: [quillmoorsdk] library not loaded", engine::LogLevel::Error));
    EXPECT_TRUE(capture.Contains("/nonexistent/qmsdk/libquillmoorsdk.so", engine::LogLevel::Error));
}

}  // namespace
