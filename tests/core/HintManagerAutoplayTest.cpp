/*
 * Drives the hint manager's autoplay inside a stepped world, with a launcher whose level, timeline
 * and summary are set by hand. A test enters through a direct call on the hint manager, the debug
 * switch or a hub event, then reads the result from two records: the skips asked of the launcher
 * and the levels the app root was told to play. The fixture steps the world once before each test,
 * because hub events reach the hint manager only after it has started. Table cases share one
 * world, so each case first puts back the state it depends on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/IConnectedMechanic.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/ROOT_HintManager.h"
#include "core/ROOT_TimelineData.h"
#include "core/Services.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/FakeAppRoot.h"

namespace {

using Root::ROOT_HintManager;
using Root::ROOT_TimelineData;
using TimelineType = ROOT_TimelineData::TimelineType;
using SkipCalls = std::vector<std::pair<bool, bool>>;

// The data of a playing timeline is all the autoplay reads of it.
class TestTimeline : public ROOT_TimelineData {};

// The launcher as the autoplay asks it: its level, its timeline, the summary, and the skips
// asked of it. A skip ends the timeline unless the test says the launcher moves on to another.
class AutoplayLauncher : public engine::Component, public Root::ILevelLauncher {
public:
    std::string levelID;
    ROOT_TimelineData* timeline = nullptr;
    // Becomes the playing timeline after a skip. Null, the default, means the skip leaves nothing
    // playing.
    ROOT_TimelineData* afterSkip = nullptr;
    // In this class only ResetStandaloneCutscene clears standalone, so a test that set it to true
    // can read false as proof that the call came.
    bool summary = false, cutsceneRunning = false, standalone = true;
    // One entry per skip, as (startNext, ignoreBreaks), in the order the calls arrived.
    SkipCalls skips;

    const std::string& LevelID() const override { return levelID; }
    const std::string& ContentID() const override { return levelID; }
    bool IsDuringLevel() const override { return !levelID.empty(); }
    bool IsPlayingGameplay() const override { return false; }
    bool CutsceneStandalone() const override { return standalone; }
    bool HasGameplayStarted() const override { return false; }
    bool IsGameplayActive() const override { return false; }
    bool SkippingTimeline() const override { return false; }
    ROOT_TimelineData* PlayingTimeline() const override { return timeline; }
    bool IsCutsceneRunning() const override { return cutsceneRunning; }
    bool SummaryShowing() const override { return summary; }
    void ResetStandaloneCutscene() override { standalone = false; }
    void OnTransition() override {}
    void SoftFailLevel() override {}
    void HardFailLevel() override {}
    // The timeline changes within the call, so a caller that asks for PlayingTimeline straight
    // afterwards already gets afterSkip.
    void SkipCurrentTimeline(bool startNext, bool ignoreBreaks) override {
        skips.emplace_back(startNext, ignoreBreaks);
        timeline = afterSkip;
    }
};

// Stands for a connected mechanic by being provided as the service; providing null stands for
// having none.
class Connected : public Root::IConnectedMechanic {
public:
    std::string key = "TM";
    const std::string& MechanicKey() const override { return key; }
};

class HintManagerAutoplayTest : public ::testing::Test {
protected:
    // Must stay the first member: the initialisers below run in declaration order and create their
    // objects in this world.
    engine::World world;
    Root::ROOT_EventManager* hub = world.CreateObject("Hub")->AddComponent<Root::ROOT_EventManager>();
    Root::ROOT_DebugManager* debug = world.CreateObject("Debug")->AddComponent<Root::ROOT_DebugManager>();
    testsupport::FakeAppRoot* app = world.CreateObject("App")->AddComponent<testsupport::FakeAppRoot>();
    AutoplayLauncher* launcher = world.CreateObject("Launcher")->AddComponent<AutoplayLauncher>();
    ROOT_HintManager* hints = world.CreateObject("Hints")->AddComponent<ROOT_HintManager>();
    Connected mechanic;

    void SetUp() override {
        // Differs from the "1_1" and "1_0" used as running level or loaded content, so "1_2" in
        // app->played shows that the app's current level was chosen and not the launcher's.
        app->currentLevel = "1_2";
        world.Step(1.0f / 60);  // the hint manager starts and listens to the hub
    }
    // Every call creates a new object, so two timelines of the same type still differ by address.
    // The cutscene test needs that to tell an ended intro from what plays next.
    ROOT_TimelineData* Timeline(TimelineType type) {
        auto* timeline = world.CreateObject("Timeline")->AddComponent<TestTimeline>();
        timeline->timelineType = type;
        return timeline;
    }
    void Seconds(float seconds) {
        // The small tolerance stops rounding in the summed t from adding a step: 0.9 seconds gives
        // 18 steps of 0.05, even if the sum lands just under 0.9.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) world.Step(0.05f);
    }
};

TEST_F(HintManagerAutoplayTest, PlayingOnFromHereSkipsWhatRunsAndPlaysTheCurrentLevelOnlyOutsideALevelOrOnTheSummary) {
    struct Case {
        const char* name;
        std::string level;
        // Empty means that the launcher has no playing timeline.
        std::optional<TimelineType> running;
        bool nextTimelineAfterSkip, summary;
        bool skipped, played;
    };
    // No row both skips and plays. A skipped gameplay script with nothing after it leaves the
    // launcher without a timeline, yet the current level is still not started, because the
    // launcher is in a level and shows no summary.
    const Case cases[] = {
        {"outside a level", "", std::nullopt, false, false, false, true},
        {"an intro, with the gameplay after it", "1_1", TimelineType::Intro, true, false, true, false},
        {"a gameplay script that ends", "1_1", TimelineType::Gameplay, false, false, true, false},
        {"an outro plays on", "1_1", TimelineType::Outro, false, true, false, false},
        {"the summary with no timeline", "1_1", std::nullopt, false, true, false, true},
        {"in a level between its parts", "1_1", std::nullopt, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These four start at values other than the expected ones, so the checks after the call
        // show that Autoplay wrote them in every case.
        debug->autoplay = false;
        debug->autoplayLevelsToPlay = 4;
        debug->autoplayLevelsRange = 2;
        debug->playNextLevels = false;
        launcher->levelID = c.level;
        launcher->timeline = c.running ? Timeline(*c.running) : nullptr;
        launcher->afterSkip = c.nextTimelineAfterSkip ? Timeline(TimelineType::Gameplay) : nullptr;
        launcher->summary = c.summary;
        launcher->skips.clear();
        app->played.clear();

        hints->Autoplay();

        EXPECT_TRUE(debug->autoplay);
        EXPECT_EQ(debug->autoplayLevelsToPlay, -1);
        EXPECT_EQ(debug->autoplayLevelsRange, -1);
        EXPECT_TRUE(debug->playNextLevels);
        EXPECT_FLOAT_EQ(hints->hintTimeCooldown, 0);
        // Both flags are expected to be true: the launcher should start the next timeline and
        // ignore breaks.
        EXPECT_EQ(launcher->skips, (c.skipped ? SkipCalls{{true, true}} : SkipCalls{}));
        EXPECT_EQ(app->played, c.played ? std::vector<std::string>{"1_2"} : std::vector<std::string>{});
    }
}

// The debug switch plays on from here once; preparing alone (the numbered autoplay starts its
// own level) turns the switch on and plays nothing.
TEST_F(HintManagerAutoplayTest, TheSwitchPlaysTheCurrentLevelOnceAndPreparingPlaysNothing) {
    // The launcher has no level here, which is the "outside a level" case, so switching on plays
    // "1_2" at once.
    debug->ToggleAutoplay();
    EXPECT_TRUE(debug->autoplay);
    EXPECT_EQ(app->played, std::vector<std::string>{"1_2"});
    debug->ToggleAutoplay();
    EXPECT_FALSE(debug->autoplay);
    EXPECT_FLOAT_EQ(hints->hintTimeCooldown, 0.5f);

    app->played.clear();
    // Autoplay turns this flag on, so it is set to false by hand to show that PrepareAutoplay
    // leaves it alone.
    debug->playNextLevels = false;
    hints->PrepareAutoplay();
    EXPECT_TRUE(debug->autoplay);
    EXPECT_FALSE(debug->playNextLevels);
    EXPECT_EQ(app->played, std::vector<std::string>{});

    // Clears the flag directly instead of toggling, so that SwitchAutoplayOn has something to turn
    // on.
    debug->autoplay = false;
    debug->SwitchAutoplayOn();
    EXPECT_TRUE(debug->autoplay);
    EXPECT_FLOAT_EQ(hints->hintSpawnDelay, 0);
    EXPECT_EQ(app->played, std::vector<std::string>{});
}

TEST_F(HintManagerAutoplayTest, ACutsceneIsSkippedASecondAfterItStartsWhileTheSwitchIsOn) {
    struct Case {
        const char* name;
        TimelineType type;
        bool switchOn, endsBeforeTheSecond, skipped;
    };
    const Case cases[] = {
        {"an intro", TimelineType::Intro, true, false, true},
        {"an outro", TimelineType::Outro, true, false, true},
        {"a gameplay script", TimelineType::Gameplay, true, false, false},
        {"the switch off", TimelineType::Intro, false, false, false},
        // The launcher's timeline is the next one by then; skipping would end that instead.
        {"an intro that ended within the second", TimelineType::Intro, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        debug->autoplay = c.switchOn;
        launcher->skips.clear();
        ROOT_TimelineData* timeline = Timeline(c.type);
        // Set before the event, since the skip depends on the started timeline still being the
        // launcher's a second later.
        launcher->timeline = timeline;
        hub->OnTimelineStarted(timeline);
        Seconds(0.9f);
        EXPECT_TRUE(launcher->skips.empty()) << "not before a second";
        // The switch happens at 0.9 seconds, between the start and the moment of the skip. The new
        // timeline has another address, so the pending skip must not touch it.
        if (c.endsBeforeTheSecond) launcher->timeline = Timeline(TimelineType::Gameplay);
        Seconds(0.2f);
        EXPECT_EQ(launcher->skips, (c.skipped ? SkipCalls{{true, true}} : SkipCalls{}));
        // Runs on to 2.1 seconds after the start, which would reveal a repeated skip and lets this
        // case's delay run out before the next case begins.
        Seconds(1.0f);
        EXPECT_EQ(launcher->skips.size(), c.skipped ? 1u : 0u) << "one skip per start";
    }
}

TEST_F(HintManagerAutoplayTest, ContentWithoutAMechanicPlaysTheCurrentLevelOncePerLevel) {
    struct Case {
        const char* name;
        bool switchOn, mechanicConnected;
        std::string content;
        bool cutsceneRunning, played;
    };
    const Case cases[] = {
        {"a cutscene level", true, false, "1_0", false, true},
        {"the switch off", false, false, "1_0", false, false},
        {"a mechanic's level", true, true, "1_1", false, false},
        {"the main menu or the map", true, false, "", false, false},
        {"a game cutscene", true, false, "1_0", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        debug->autoplay = false;
        if (c.switchOn) hints->PrepareAutoplay();  // forgets the level it played last
        // Set in each case, because the service keeps the pointer given by the case before.
        Root::Provide<Root::IConnectedMechanic>(c.mechanicConnected ? &mechanic : nullptr);
        launcher->cutsceneRunning = c.cutsceneRunning;
        launcher->standalone = true;
        app->played.clear();

        hub->OnContentLoaded(c.content);
        EXPECT_EQ(app->played, c.played ? std::vector<std::string>{"1_2"} : std::vector<std::string>{});
        // Playing the level also resets the launcher's standalone cutscene, so the flag falls
        // exactly in the cases that play.
        EXPECT_EQ(launcher->standalone, !c.played);
        // The same current level again is not played twice.
        hub->OnContentLoaded(c.content);
        EXPECT_EQ(app->played.size(), c.played ? 1u : 0u);
    }
    Root::Provide<Root::IConnectedMechanic>(nullptr);
    launcher->cutsceneRunning = false;
    app->played.clear();
    hints->PrepareAutoplay();
    hub->OnContentLoaded("1_0");
    // What counts is the app's current level, not the content named in the event: "1_3" differs
    // from the last level played, so it plays although the event says "1_2".
    app->currentLevel = "1_3";
    hub->OnContentLoaded("1_2");
    EXPECT_EQ(app->played, (std::vector<std::string>{"1_2", "1_3"})) << "a new current level plays";
}

}  // namespace
