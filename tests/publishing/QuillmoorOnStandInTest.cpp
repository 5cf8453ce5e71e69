// The publisher's manager over the stand-in SDK: start-up once, the start-up's wait, the ad's
// gate and how the game gets its clock and sound back after an ad.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ROOT_MainSpreadSheet.h"
#include "core/ROOT_EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "publishing/QuillmoorPublishingManager.h"
#include "publishing/qmsdk/QmsdkTestSupport.h"
#include "support/FakeAppRoot.h"
#include "support/FakeLevelLauncher.h"
#include "ui/LoadingDim.h"
#include "ui/ROOT_UIManager.h"

namespace {

// The main sheets with one story level, 1_2 at position 12, shown as "12".
class StoryRoot : public testsupport::FakeAppRoot {
public:
    // The row is filled by hand, with the shown number "12" and the numeric position 12 as
    // separate fields. mainSheets points at this component's own member, so the sheets live
    // exactly as long as the root that hands them out.
    StoryRoot() : sheets("main") {
        sheets.StoryLevelsSheet = std::make_unique<Root::ROOT_StoryLevelsSheet>("", "StoryLevels");
        Root::StoryLevelSheetData& row = sheets.StoryLevelsSheet->rows[std::string_view("1_2")];
        row.level = "1_2";
        row.number = "12";
        row.levelNumber = 12;
        mainSheets = &sheets;
    }
    Root::ROOT_MainSpreadSheet sheets;
};

// Runs the real manager in a world with a scripted SDK. Tests script the SDK's answers first, then
// start the manager, then move time on. The script is read back through Calls(), while clock, dim
// and ad state are read from the world and the manager.
class QuillmoorOnStandIn : public qmsdktest::QmsdkFixture {
protected:
    void SetUp() override {
        QmsdkFixture::SetUp();
        record = TempFile("publishing.jsonl");
        // The tests look for analytics.jsonl in dir_, so the save folder has to point there before
        // the manager starts and writes its first event.
        engine::Paths::Of(*world_).SetSaveFolder(dir_);
        engine::GameObject* holder = world_->CreateObject("MainConfig");
        manager = holder->AddComponent<Root::QuillmoorPublishingManager>();
        manager->QMADS = true;
        // The manager reads its wall clock from now, so a test passes a 60 second wait by adding
        // 60 and never sleeps.
        manager->sdkClock = [this] { return now; };
        world_->CreateObject("AppRoot")->AddComponent<StoryRoot>();
        launcher = world_->CreateObject("Launcher")->AddComponent<testsupport::FakeLevelLauncher>();
        launcher->levelID = "1_2";
        auto* ui = world_->CreateObject("UIManager")->AddComponent<Root::ROOT_UIManager>();
        dim = world_->CreateObject("LoadingDim")->AddComponent<Root::LoadingDim>();
        // The dim starts hidden, so a test that finds it shown knows that the manager's start-up
        // did it.
        dim->GetGameObject().SetActive(false);
        ui->loadingDim.Reset(dim);
    }
    bool DimShown() const { return dim->GetGameObject().ActiveSelf(); }
    // The script comes in by value, so adding the record path leaves the caller's table row as it
    // was. Calls() depends on that path being present.
    void ScriptWithRecord(nlohmann::json script) {
        script["record"] = record;
        Script(script);
    }
    // Initialised, with every start-up callback delivered.
    void Started(nlohmann::json script = nlohmann::json::object()) {
        ScriptWithRecord(script);
        manager->Init();
        ASSERT_TRUE(Deliver());
        ASSERT_TRUE(manager->ServicesAvailable());
    }
    // Returns the recorded calls of one name in the order they were written. A line without a
    // "call" key reads as an empty name and is passed over.
    std::vector<nlohmann::json> Calls(const std::string& name) const {
        std::vector<nlohmann::json> found;
        for (const auto& line : ReadLines(record))
            if (line.value("call", "") == name) found.push_back(line);
        return found;
    }
    float Scale() const { return world_->GetTime().TimeScale(); }
    // The next case of a table on a fresh world and a fresh stand-in.
    void Restart() {
        // gtest runs SetUp once per test, so a table test has to call it again between its rows.
        // now is not set back: each row adds its seconds to what the earlier rows left, which
        // works because a wait counts from its own beginning.
        std::filesystem::remove_all(dir_);
        SetUp();
    }

    std::string record;
    double now = 1000;
    Root::QuillmoorPublishingManager* manager = nullptr;
    testsupport::FakeLevelLauncher* launcher = nullptr;
    Root::LoadingDim* dim = nullptr;
};

TEST_F(QuillmoorOnStandIn, TheServicesStartOncePerRunAndSayTheAppOpened) {
    engine::LogCapture log;
    ScriptWithRecord(nlohmann::json::object());
    // Init is called twice before the SDK has answered and once after. The single "initialize"
    // call expected below therefore covers a start-up still under way as well as a finished one.
    manager->Init();
    manager->Init();
    ASSERT_TRUE(Deliver());
    manager->Init();
    ASSERT_TRUE(Deliver());
    EXPECT_EQ(Calls("initialize").size(), 1u);
    EXPECT_TRUE(manager->ServicesAvailable());
    EXPECT_FALSE(DimShown());
    EXPECT_TRUE(log.Contains("QMSDK initialized callback."));
    const auto opened = ReadLines((dir_ / "analytics.jsonl").string());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["event"], "app_opened");
    EXPECT_TRUE(opened[0]["values"].empty());
}

// How long a wait for the SDK has lasted on each clock, and whether it is over: a window's run
// waits on the wall; a headless run's frames are its seconds, with at least 2 s of the wall too.
struct WaitCase {
    const char* name;
    bool headless;
    double wall;  // seconds of the wall clock since the wait began
    float run;    // one frame of that many seconds
    bool over;
};

// The start-up's 10 seconds and the ad's 60 share these rows. With a wait of 10, a window is still
// waiting at 9.9 s of wall time and done at 10. A headless run is still waiting after 40 s of wall
// time if its frame lasted 9.9 s, and also after a 10 s frame with just 1.9 s on the wall; 10 s of
// frame with 2.0 s of wall ends it.
std::vector<WaitCase> WaitCases(float wait) {
    return {
        {"in a window, a tenth short", false, wait - 0.1, 1.0f / 60.0f, false},
        {"in a window, the wait", false, wait, 1.0f / 60.0f, true},
        {"headless, the wall's wait in one short frame", true, wait, 0.1f, false},
        {"headless, frames a tenth short", true, wait + 30.0, wait - 0.1f, false},
        {"headless, the frames' wait under the wall's floor", true, 1.9, wait, false},
        {"headless, the frames' wait and the wall's floor", true, 2.0, wait, true},
    };
}

TEST_F(QuillmoorOnStandIn, AStartUpWithoutAnswerGivesUpAfterTenSeconds) {
    for (const WaitCase& c : WaitCases(10)) {
        SCOPED_TRACE(c.name);
        world_->SetHeadless(c.headless);
        // The scripted SDK swallows its onInitialized callback, so the wait running out is the one
        // way this start-up can end.
        ScriptWithRecord({{"lost", {"onInitialized"}}});
        engine::LogCapture log;
        manager->Init();
        EXPECT_TRUE(DimShown());
        Steps(1);
        // The wall clock moves first and the frame comes after it, so that this one frame sees
        // both amounts of the row.
        now += c.wall;
        world_->Step(c.run);
        EXPECT_EQ(log.Contains("did not answer its initialise within 10 s", engine::LogLevel::Warning), c.over);
        EXPECT_EQ(DimShown(), !c.over);
        // This holds in every row: giving up removes the dim but does not make the services
        // available.
        EXPECT_FALSE(manager->ServicesAvailable());
        // Nothing of the services' start-up ran: no consent, no "app_opened".
        EXPECT_TRUE(ReadLines((dir_ / "analytics.jsonl").string()).empty());
        EXPECT_TRUE(Calls("consent").empty());
        Restart();
    }
}

TEST_F(QuillmoorOnStandIn, AMissingLibraryHidesTheDimAtOnce) {
    qmsdk::QuillmoorSDK::useLibrary((dir_ / "no-such-library.so").string());
    engine::LogCapture log;
    manager->Init();
    // No frame has run since Init, so the dim must already be hidden when Init returns, without
    // the ten second wait.
    EXPECT_FALSE(DimShown());
    EXPECT_FALSE(manager->ServicesAvailable());
    EXPECT_TRUE(log.Contains("library is missing", engine::LogLevel::Warning));
}

TEST_F(QuillmoorOnStandIn, TheCrashReportersTestEventsGoInOrderAndEndInAnUnhandledError) {
    // Has to be set before Started(), because the events are sent as part of the start-up.
    manager->sendTestCrashEventsOnInit = true;
    engine::LogCapture log;
    Started();
    Steps(2);  // the dependency check's continuation runs through the queue
    std::vector<std::string> crash;
    // Keeps just the crash reporter's lines. They stand in the file in the order the calls were
    // made, so comparing the list also checks the order.
    for (const auto& line : ReadLines((dir_ / "publishing.jsonl").string()))
        if (line.value("sdk", "") == "crash_reporter") crash.push_back(line["call"].get<std::string>());
    EXPECT_EQ(crash, (std::vector<std::string>{"check_dependencies", "log", "set_custom_key", "set_user_id", "record_exception",
                                               "record_exception"}));
    // The engine reports the unhandled one, and the game goes on.
    EXPECT_TRUE(log.Contains("Uncaught exception created from UI.", engine::LogLevel::Error));
    Steps(2);
}

TEST_F(QuillmoorOnStandIn, ConsentFollowsTheAcceptedPolicyAndSendsNoPlaceholderStrings) {
    Started();
    const auto consents = Calls("consent");
    ASSERT_EQ(consents.size(), 9u);
    // The calls are joined into one text, so a placeholder is found in whichever field of
    // whichever call it might appear.
    std::string all;
    for (const auto& c : consents) all += c.dump();
    EXPECT_EQ(all.find("myGDPRConsentString"), std::string::npos);
    EXPECT_EQ(all.find("myCCPAConsentString"), std::string::npos);
}

TEST_F(QuillmoorOnStandIn, WithQmadsOffNoConsentIsGivenAndTheSdkStartsWithAdsOff) {
    // Switched off before Init, since the configuration is built during the start-up. The SDK is
    // still initialised once, but with its ads disabled and without a consent call.
    manager->QMADS = false;
    ScriptWithRecord(nlohmann::json::object());
    manager->Init();
    ASSERT_TRUE(Deliver());
    EXPECT_TRUE(Calls("consent").empty());
    const auto init = Calls("initialize");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0]["adsEnabled"], false);
}

TEST_F(QuillmoorOnStandIn, TheAdGateLeavesClockAndSoundAloneWhenAnyConditionFails) {
    struct Case {
        const char* name;
        nlohmann::json script;
        bool qmads;
        const char* level;
    };
    // Each row breaks one condition of the gate and leaves the others met, so a row that shows an
    // ad points at the check that let it through.
    const std::vector<Case> cases = {
        {"offline", {{"online", false}}, true, "1_2"},
        {"QMADS off", nlohmann::json::object(), false, "1_2"},
        {"ads disabled", {{"answers", {{"isEnabled", false}}}}, true, "1_2"},
        {"no story row", nlohmann::json::object(), true, "9_9"},
        {"not ready", {{"answers", {{"isInterstitialAdReady", false}}}}, true, "1_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Started(c.script);
        // QMADS and the level change after the start-up, so the services come up with ads on in
        // each row and the gate alone meets the new values.
        manager->QMADS = c.qmads;
        launcher->levelID = c.level;
        // A scale of 0.5 tells a clock left alone from one that was stopped at 0 or reset to the
        // usual 1.
        world_->GetTime().SetTimeScale(0.5f);
        manager->OnSummaryPopupClosed();
        Steps(2);
        EXPECT_TRUE(Calls("showInterstitialAd").empty());
        EXPECT_FALSE(manager->IsInterstitialShowing());
        EXPECT_FLOAT_EQ(Scale(), 0.5f);
        Restart();
    }
}

TEST_F(QuillmoorOnStandIn, TheInterstitialCarriesItsTrackingDataAndStopsTheClockUntilItCloses) {
    Started();
    world_->GetTime().SetTimeScale(0.5f);
    manager->OnSummaryPopupClosed();
    const auto shows = Calls("showInterstitialAd");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0]["placement"], "interstitial_default");
    // The values come from the row of level 1_2: its number "12" and, from position 12, episode
    // "2". The pairs are dumped as an array, so their order is checked along with their content.
    EXPECT_EQ(shows[0]["trackingData"].dump(), R"([["level","12"],["episode","2"],["level_type","regular"],["position","after"]])");
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    // Something of the game setting its clock while the ad shows does not start it.
    world_->GetTime().SetTimeScale(1.0f);
    Steps(1);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    // The close comes through the binding's drain, its effect one queue turn later.
    ASSERT_TRUE(Deliver());
    Steps(1);
    EXPECT_FALSE(manager->IsInterstitialShowing());
    // The scale returns to the 0.5 from before the ad, not to the 1.0 that was set while it was
    // showing.
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

TEST_F(QuillmoorOnStandIn, AFailedShowGivesTheClockBackAtOnceAtItsScaleBefore) {
    for (const char* answer : {"NoFill", "AlreadyDisplayed", "CapReached"}) {
        SCOPED_TRACE(answer);
        Started({{"answers", {{"showInterstitialAd", answer}}}});
        engine::LogCapture log;
        world_->GetTime().SetTimeScale(0.25f);
        // No frame runs between this call and the checks, so a refused show has to give the clock
        // back before the call returns.
        manager->OnSummaryPopupClosed();
        EXPECT_FALSE(manager->IsInterstitialShowing());
        EXPECT_FLOAT_EQ(Scale(), 0.25f);
        EXPECT_TRUE(log.Contains("the interstitial was not shown", engine::LogLevel::Warning));
        Restart();
    }
}

TEST_F(QuillmoorOnStandIn, AnAdThatNeverClosesGivesTheGameBackAfterSixtySeconds) {
    for (const WaitCase& c : WaitCases(60)) {
        SCOPED_TRACE(c.name);
        world_->SetHeadless(c.headless);
        // Only the ad's close is lost. The start-up is answered as usual, so the ad's wait is the
        // one being measured.
        Started({{"lost", {"onAdClosed"}}});
        engine::LogCapture log;
        world_->GetTime().SetTimeScale(0.5f);
        manager->OnSummaryPopupClosed();
        Steps(1);
        now += c.wall;
        world_->Step(c.run);
        EXPECT_EQ(manager->IsInterstitialShowing(), !c.over);
        // While the wait lasts the clock stays at 0; once it is over the 0.5 from before the ad is
        // back.
        EXPECT_FLOAT_EQ(Scale(), c.over ? 0.5f : 0.0f);
        EXPECT_EQ(log.Contains("did not close within 60 s", engine::LogLevel::Warning), c.over);
        Restart();
    }
}

TEST_F(QuillmoorOnStandIn, ACloseAfterTheAdWasGivenUpChangesNothing) {
    Started({{"lost", {"onAdClosed"}}});
    world_->GetTime().SetTimeScale(0.5f);
    manager->OnSummaryPopupClosed();
    Steps(1);
    // Both clocks move by 60 s, so the wait ends by either way of measuring it.
    now += 60;
    world_->Step(60);
    ASSERT_FALSE(manager->IsInterstitialShowing());
    // The clock the game has set since stays.
    world_->GetTime().SetTimeScale(0.75f);
    // The late close is delivered by calling the handler directly. The ad's saved scale of 0.5 was
    // already given back when the wait ended, and applying it again would overwrite the 0.75 set
    // since.
    manager->OnInterstitialAdClosed(qmsdk::AdPresentationState::Dismissed);
    Steps(2);
    EXPECT_FLOAT_EQ(Scale(), 0.75f);
}

TEST_F(QuillmoorOnStandIn, TheSummaryOfASecondLevelWhileAnAdShowsShowsNoSecondAd) {
    // With its close lost, the first ad is still showing when the second summary closes, and that
    // alone has to hold back the second show.
    Started({{"lost", {"onAdClosed"}}});
    manager->OnSummaryPopupClosed();
    manager->OnSummaryPopupClosed();
    EXPECT_EQ(Calls("showInterstitialAd").size(), 1u);
}

}  // namespace
