// Where the debug autoplay goes when a finished level's summary opens: the next level, a new
// pass over the range, a restart, or back to the map with the autoplay off.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/DebugLaunch.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_HintManager.h"
#include "core/ROOT_TimeManager.h"
#include "core/Services.h"
#include "core/Switches.h"
#include "debug/AutoplayLevelsText.h"
#include "engine/core/GameObject.h"
#include "mechanics/time_management/guidance/TM_HintManager.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "debug/LaunchAutoplay.h"
#include "progress/NumberedAutoplay.h"
#include "progress/ProgressFixture.h"
#include "support/FakeAppRoot.h"
#include "support/FakeLevelLauncher.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "core/CONSTANTS.h"
#include "ui/Menu.h"
#include "ui/Popup.h"
#include "ui/ROOT_UIManager.h"

namespace {

using TimeManagement::TM_HintManager;

// Notes a restart in the same list as the launcher's other calls, so a test can tell a restart of
// the level from a new level played through the app.
class RestartingLauncher : public testsupport::FakeLevelLauncher {
public:
    void Restart() override { calls.push_back("Restart"); }
};

// Five kitchen levels, the profile last in 1_3, and the summary popup open.
class AutoplayLevelsTest : public progress_test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        // The story runs from 1_1 to 1_5. The tables below rely on this: nothing follows 1_5, and
        // the numbers 0, 6, 7 and 9 name no level.
        UseKitchenLevels(5);
        profile = StartProfile();
        Build();
    }
    void Build() {
        debug = Make<Root::ROOT_DebugManager>("debug");
        hints = Make<TM_HintManager>("hints");
        coreHints = Make<Root::ROOT_HintManager>("core hints");
        app = Make<testsupport::FakeAppRoot>("app");
        launcher = Make<RestartingLauncher>("launcher");
        time = Make<Root::ROOT_TimeManager>("time");
        ui = Make<Root::ROOT_UIManager>("ui");
        summary = Make<Root::Popup>("summary");
        other = Make<Root::Popup>("other");
        dim = world->CreateObject("dim");
        // Only this popup is bound as the summary. The popup named other stays unbound, so the
        // tests can show that the hint manager ignores it.
        ui->summaryPopup.Reset(summary);
        ui->popupDim.Reset(dim);
    }
    template <class T>
    T* Make(const std::string& name) {
        return world->CreateObject(name)->AddComponent<T>();
    }
    // A level of the mechanic played: recorded as last played, and the launcher's level.
    void Played(const std::string& level) {
        // Sets the level in three places: the profile's current level, its last played level and
        // the launcher. The test for levels that record no last play changes the launcher's alone
        // afterwards.
        profile->SetCurrentLevelWithoutLogic(level);
        profile->LastPlayedLevel(level);
        launcher->levelID = level;
    }

    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    Root::ROOT_DebugManager* debug = nullptr;
    TM_HintManager* hints = nullptr;
    Root::ROOT_HintManager* coreHints = nullptr;
    testsupport::FakeAppRoot* app = nullptr;
    RestartingLauncher* launcher = nullptr;
    Root::ROOT_TimeManager* time = nullptr;
    Root::ROOT_UIManager* ui = nullptr;
    Root::Popup *summary = nullptr, *other = nullptr;
    engine::GameObject* dim = nullptr;
};

TEST_F(AutoplayLevelsTest, TheSummaryLeadsToTheNextLevelARepeatARestartOrTheMap) {
    // levelsToPlay counts the levels still to come after the current one, range is how many levels
    // a repeat steps back, with -1 for no range, and repeats is the number of passes left. The
    // defaulted comparison lets one check cover all three.
    struct Counters {
        int levelsToPlay, range, repeats;
        bool operator==(const Counters&) const = default;
    };
    struct Case {
        const char* name;
        bool playNext;
        std::string last;  // the level just played
        Counters before, after;
        std::vector<std::string> played, calls, launcherCalls;
        bool autoplayAfter;
        const char* line;
    };
    // The rows keep bare pointers into these two strings, so they have to be declared before the
    // table and outlive it.
    const std::string repeat = "<color=orange>Autoplay: </color> finished one repeat.";
    const std::string lastRepeat = "<color=orange>Autoplay: </color> finished last level from range.";
    // With play-next on the counters stay as they are. Otherwise levelsToPlay drops by one, and
    // the pass is over once it falls below zero. From {2, 2, 0} at 1_3 one is left and 1_4 plays.
    // From {0, 2, 1} the pass is over, so a repeat is used, the count goes back to 2 and play
    // returns two levels to 1_1. With {0, 4, 1} the step back leads before 1_1, so the map loads
    // although the counters were already set for another pass. When repeats falls below zero the
    // map loads too.
    const std::vector<Case> cases{
        {"play next levels", true, "1_3", {-1, -1, 0}, {-1, -1, 0}, {"1_4"}, {}, {}, true, nullptr},
        {"play next past the last level", true, "1_5", {-1, -1, 0}, {-1, -1, 0}, {}, {"LoadMap"}, {}, false, nullptr},
        {"inside a range", false, "1_3", {2, 2, 0}, {1, 2, 0}, {"1_4"}, {}, {}, true, nullptr},
        {"no range, levels left", false, "1_3", {1, -1, 0}, {0, -1, 0}, {}, {}, {}, true, nullptr},
        {"one level, repeats left: restart", false, "1_3", {0, -1, 2}, {-1, -1, 1}, {}, {}, {"Restart"}, true, repeat.c_str()},
        {"one level, no repeats left: the map", false, "1_3", {0, -1, 0}, {-1, -1, -1}, {}, {"LoadMap"}, {}, false, lastRepeat.c_str()},
        {"range done, a repeat left", false, "1_3", {0, 2, 1}, {2, 2, 0}, {"1_1"}, {}, {}, true, repeat.c_str()},
        {"range reaching before the first level", false, "1_3", {0, 4, 1}, {4, 4, 0}, {}, {"LoadMap"}, {}, false, lastRepeat.c_str()},
        {"just prepared, no repeats", false, "1_2", {-1, -1, 0}, {-2, -1, -1}, {}, {"LoadMap"}, {}, false, lastRepeat.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Played(c.last);
        debug->autoplay = true;
        debug->playNextLevels = c.playNext;
        debug->autoplayLevelsToPlay = c.before.levelsToPlay;
        debug->autoplayLevelsRange = c.before.range;
        debug->autoplayRepeats = c.before.repeats;
        // A scale other than 1 makes the difference visible: the way to the map resets it to 1,
        // every other outcome has to leave it at 4.
        time->TimeScaleDebugSet(4);
        dim->SetActive(true);
        summary->isOpen = true;
        // The fakes and the log gather entries across rows, so without clearing them a row would
        // see the calls and lines of the rows before it.
        app->played.clear();
        app->calls.clear();
        launcher->calls.clear();
        log.Clear();

        hints->OnPopupShow(summary);

        EXPECT_FALSE(summary->IsOpen());
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // braced list at its commas into separate macro arguments.
        EXPECT_EQ((Counters{debug->autoplayLevelsToPlay, debug->autoplayLevelsRange, debug->autoplayRepeats}), c.after);
        EXPECT_EQ(app->played, c.played);
        EXPECT_EQ(app->calls, c.calls);
        EXPECT_EQ(launcher->calls, c.launcherCalls);
        EXPECT_EQ(debug->autoplay, c.autoplayAfter);
        // A row without a line checks nothing about the log; it does not claim that the log stays
        // empty.
        if (c.line) {
            EXPECT_TRUE(log.Contains(c.line)) << c.line;
        }
        // In this table the autoplay ends exactly in the rows that load the map, so one flag
        // stands for both.
        const bool backToMap = !c.autoplayAfter;
        EXPECT_FLOAT_EQ(time->DebugTimeScale(), backToMap ? 1.0f : 4.0f);
        // Closing the summary updates the dim; going back to the map hides it in any case.
        if (backToMap) {
            EXPECT_FALSE(dim->ActiveSelf());
        }
    }
}

// A level whose mechanic records no last played level (merge, match-3) is still followed by
// the next one: the summary's level is the launcher's, not the profile's last played.
TEST_F(AutoplayLevelsTest, TheNextLevelFollowsTheSummarysLevelEvenWhenItRecordedNoLastPlayedLevel) {
    for (const bool playNext : {true, false}) {
        SCOPED_TRACE(playNext ? "play next levels" : "inside a range");
        Played("1_2");
        // The profile still says 1_2. If the next level were taken from there, 1_3 would play
        // again instead of 1_4.
        launcher->levelID = "1_3";
        debug->autoplay = true;
        debug->playNextLevels = playNext;
        // Set anew on each pass. With play-next off the count drops from 2 to 1, which is still
        // inside the range, so 1_4 follows by the other route as well.
        debug->autoplayLevelsToPlay = 2;
        debug->autoplayLevelsRange = 2;
        summary->isOpen = true;
        app->played.clear();
        hints->OnPopupShow(summary);
        EXPECT_EQ(app->played, std::vector<std::string>{"1_4"});
    }
}

TEST_F(AutoplayLevelsTest, ARepeatOfTheRangeStartsWithPreparedHints) {
    Played("1_4");
    // Set as a field and not through ToggleAutoplay, which brings the spawn delay to zero by
    // itself. The zeros checked below therefore come from starting the repeat. The range of 1
    // leads from 1_4 back to 1_3.
    debug->autoplay = true;
    debug->autoplayLevelsToPlay = 0;
    debug->autoplayLevelsRange = 1;
    debug->autoplayRepeats = 1;
    summary->isOpen = true;
    hints->OnPopupShow(summary);
    EXPECT_EQ(app->played, std::vector<std::string>{"1_3"});
    EXPECT_FLOAT_EQ(coreHints->hintSpawnDelay, 0);
    EXPECT_FLOAT_EQ(coreHints->hintTimeCooldown, 0);
}

TEST_F(AutoplayLevelsTest, OnlyTheSummaryPopupInAutoplayMovesOn) {
    Played("1_3");
    // With play-next on, any of the three calls that was wrongly accepted would close a popup and
    // play a level, so the checks after them cover all three at once.
    debug->playNextLevels = true;
    summary->isOpen = true;
    other->isOpen = true;

    hints->OnPopupShow(summary);  // autoplay off
    debug->autoplay = true;
    hints->OnPopupShow(other);
    // No popup at all must be accepted quietly, even while the autoplay is on.
    hints->OnPopupShow(nullptr);

    EXPECT_TRUE(summary->IsOpen());
    EXPECT_TRUE(other->IsOpen());
    EXPECT_TRUE(app->played.empty());
    EXPECT_TRUE(app->calls.empty());
}

TEST_F(AutoplayLevelsTest, BackToMenuEndsTheAutoplayOnTheMap) {
    debug->ToggleAutoplay();
    ASSERT_TRUE(debug->autoplay);
    ASSERT_FLOAT_EQ(coreHints->hintSpawnDelay, 0);
    time->TimeScaleDebugSet(3);
    dim->SetActive(true);

    hints->BackToMenu();

    EXPECT_FALSE(debug->autoplay);
    // Ending the autoplay gives the hints back their normal half-second delay, which
    // ToggleAutoplay had set to zero.
    EXPECT_FLOAT_EQ(coreHints->hintSpawnDelay, 0.5f);
    EXPECT_FLOAT_EQ(time->DebugTimeScale(), 1);
    EXPECT_EQ(app->calls, std::vector<std::string>{"LoadMap"});
    EXPECT_FALSE(dim->ActiveSelf());
    EXPECT_TRUE(log.Contains("<color=orange>Autoplay: </color> finished last level from range."));
}

// The numbered forms: one level, or a range whose counters the summaries count down; a
// range backwards or a level the story does not have starts nothing and leaves the hints be.
TEST_F(AutoplayLevelsTest, NumberedAutoplayPlaysItsFirstLevelWithTheCountersOfItsRange) {
    struct Case {
        const char* name;
        int first, last;  // last < 0: the one-level form
        bool started;
        std::vector<std::string> played;
        int levelsToPlay, range;
    };
    // The count is last minus first, the levels that follow the first one: 3 to 5 gives 2, and 2
    // to 2 gives 0. The one-level form has no range, hence -1. Only the first level has to exist:
    // 4 to 9 starts at 1_4 with 5 to go, while 0 to 2 is refused.
    const std::vector<Case> cases{
        {"one level", 4, -1, true, {"1_4"}, 0, -1},
        {"the first level", 1, -1, true, {"1_1"}, 0, -1},
        {"level 0", 0, -1, false, {}, 7, 7},
        {"past the story", 6, -1, false, {}, 7, 7},
        {"a range", 3, 5, true, {"1_3"}, 2, 2},
        {"a range of one", 2, 2, true, {"1_2"}, 0, 0},
        {"a range backwards", 5, 3, false, {}, 7, 7},
        {"a range from before the first level", 0, 2, false, {}, 7, 7},
        {"a range past the story's end", 4, 9, true, {"1_4"}, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Switching off also puts the spawn delay back to 0.5, which the refused rows expect to
        // find untouched.
        if (debug->autoplay) debug->ToggleAutoplay();
        // No row that starts ends up with 7, so finding it afterwards proves that a refused start
        // did not write the counters.
        debug->autoplayLevelsToPlay = debug->autoplayLevelsRange = 7;
        app->played.clear();
        const bool started = c.last < 0 ? Root::NumberedAutoplay::Start(*coreHints, c.first) : Root::NumberedAutoplay::Start(*coreHints, c.first, c.last);
        EXPECT_EQ(started, c.started);
        EXPECT_EQ(app->played, c.played);
        EXPECT_EQ(debug->autoplayLevelsToPlay, c.levelsToPlay);
        EXPECT_EQ(debug->autoplayLevelsRange, c.range);
        EXPECT_EQ(debug->autoplay, c.started);
        EXPECT_FLOAT_EQ(coreHints->hintSpawnDelay, c.started ? 0.0f : 0.5f);
    }
}

// A range started from a number plays to its last level and then goes back to the map.
TEST_F(AutoplayLevelsTest, ARangeWalksItsLevelsAndEndsOnTheMap) {
    // The counters begin at 2 and 2. The summary of 1_2 leaves 1 and plays 1_3, that of 1_3 leaves
    // 0 and plays 1_4, and that of 1_4 falls below zero and loads the map. Three summaries are
    // therefore needed for three levels.
    ASSERT_TRUE(Root::NumberedAutoplay::Start(*coreHints, 2, 4));
    std::vector<std::string> played = app->played;
    for (int level = 0; level < 3; ++level) {
        // Stops the test before back() is called on an empty list, which would be undefined.
        ASSERT_FALSE(played.empty());
        Played(played.back());
        // Leaves in the fake only what this summary starts, so that the insert below adds each
        // level once. The last summary adds none, and the list stays at three.
        app->played.clear();
        summary->isOpen = true;
        hints->OnPopupShow(summary);
        played.insert(played.end(), app->played.begin(), app->played.end());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"1_2", "1_3", "1_4"}));
    EXPECT_EQ(app->calls, std::vector<std::string>{"LoadMap"});
    EXPECT_FALSE(debug->autoplay);
}

TEST(AutoplayLevelsText, ReadsEmptyOneNumberOrARangeAndNamesWhatItCannotRead) {
    using Kind = Root::AutoplayLevelsText::Kind;
    struct Case {
        std::string text;
        std::optional<Root::AutoplayLevelsText> read;
        std::string errorHolds;  // part of the reason when it does not read
    };
    // The dash always separates, so -3 is an empty first number and not a negative one, and the
    // message quotes the empty part. Spaces around numbers are ignored, and blank text reads as
    // the empty form. A level name such as 1_1 is no number, and a value too large for an int gets
    // the same format message. The order of a range is not checked here.
    const std::vector<Case> cases{
        {"", Root::AutoplayLevelsText{}, ""},
        {"  ", Root::AutoplayLevelsText{}, ""},
        {"7", Root::AutoplayLevelsText{Kind::One, 7, 0}, ""},
        {" 12 ", Root::AutoplayLevelsText{Kind::One, 12, 0}, ""},
        {"3-5", Root::AutoplayLevelsText{Kind::Range, 3, 5}, ""},
        {"3 - 5", Root::AutoplayLevelsText{Kind::Range, 3, 5}, ""},
        {"5-3", Root::AutoplayLevelsText{Kind::Range, 5, 3}, ""},  // read; the hint manager plays nothing
        {"x", std::nullopt, "'x' was not in a correct format"},
        {"3-", std::nullopt, "'' was not in a correct format"},
        {"-3", std::nullopt, "'' was not in a correct format"},
        {"3-x", std::nullopt, "'x' was not in a correct format"},
        {"1_1", std::nullopt, "'1_1' was not in a correct format"},
        {"2.5", std::nullopt, "'2.5' was not in a correct format"},
        {"1-2-3", std::nullopt, "more than one '-'"},
        {"99999999999", std::nullopt, "was not in a correct format"},
    };
    for (const Case& c : cases) {
        // The brackets make the blank texts visible in a failure message.
        SCOPED_TRACE("[" + c.text + "]");
        // Starts with old text in it, so a successful parse has to empty the error and not merely
        // leave it alone.
        std::string error = "stale";
        EXPECT_EQ(Root::AutoplayLevelsText::Parse(c.text, error), c.read);
        if (c.read) {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_NE(error.find(c.errorHolds), std::string::npos) << error;
        }
    }
}

// The debug tools' start: a text that reads goes to the hint manager with play-next off; a bad
// one, or one with no level to play, is logged in the autoplay's red and starts nothing.
TEST_F(AutoplayLevelsTest, TheLevelsTextStartsItsFormOrLogsWhyNothingStarts) {
    struct Case {
        std::string text;
        bool started;
        std::vector<std::string> played;
        std::string line;  // a part of the logged line when nothing starts
    };
    // The failures come from two stages. The text a-2 cannot be read and gives the parser's
    // reason, while 4-2 and 9 read well but name nothing that can be played, so the message quotes
    // the whole text.
    const std::vector<Case> cases{
        {"2-4", true, {"1_2"}, ""},
        {"5", true, {"1_5"}, ""},
        {"4-2", false, {}, "No level to play for '4-2'."},
        {"9", false, {}, "No level to play for '9'."},
        {"a-2", false, {}, "Input string 'a' was not in a correct format."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (debug->autoplay) debug->ToggleAutoplay();
        // Turned on beforehand so that a start has to switch it off. Left on, it would play on
        // past the end of the range, since that route ignores the counters.
        debug->playNextLevels = true;
        app->played.clear();
        log.Clear();
        EXPECT_EQ(Root::AutoplayLevelsText::Start(c.text), c.started);
        EXPECT_EQ(app->played, c.played);
        EXPECT_EQ(debug->autoplay, c.started);
        if (c.started) {
            EXPECT_FALSE(debug->playNextLevels);
        } else {
            EXPECT_TRUE(log.Contains("<color=orange>Autoplay: </color> <color=red>" + c.line + " </color>")) << c.line;
        }
    }
}

// The levels text given at launch: a bad one is logged and switches nothing on; a good one
// switches the autoplay on in debug mode and plays once the first menu is up with no popup.
TEST_F(AutoplayLevelsTest, TheLevelsTextAtLaunchWaitsForTheFirstMenuWithNothingOverIt) {
    struct Case {
        std::string text;
        bool switchedOn;
        std::vector<std::string> played;
        std::string line;
    };
    // The two bad texts fail at different times. The text x-3 cannot be read, so the autoplay
    // never goes on. The text 7 reads well and switches it on, but there are only five levels, so
    // it is logged and switched off again when it comes to play.
    const std::vector<Case> cases{
        {"2-3", true, {"1_2"}, "Debug mode turned on for this run to autoplay levels 2-3"},
        {"4", true, {"1_4"}, ""},
        {"x-3", false, {}, "<color=orange>Autoplay: </color> <color=red>Input string 'x' was not in a correct format. </color>"},
        {"7", false, {}, "<color=orange>Autoplay: </color> <color=red>No level to play for '7'. </color>"},
    };
    Root::ROOT_MainSpreadSheet sheets("main");
    auto* mainMenu = Make<Root::Menu>("main menu");
    ui->mainMenu.Reset(mainMenu);
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) world->Step(1.0f / 60);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (debug->autoplay) debug->ToggleAutoplay();
        // Turned off first, so that finding it on after Init shows that the launch text did it.
        Root::Reach<Root::Switches>().DebugMode(false);
        app->mainSheets = nullptr;
        app->played.clear();
        ui->HideMenus();
        log.Clear();
        Root::DebugLaunch& launch = Root::Service<Root::DebugLaunch>();
        // Has to be set before Init, which takes the text and leaves none behind, so a later Init
        // would not start it a second time.
        launch.levels = c.text;
        launch.startLevels = &Root::LaunchAutoplay::Start;
        debug->Init();
        EXPECT_FALSE(launch.levels) << "taken once";
        // Expected in every row, the unreadable text included. Only the autoplay depends on
        // whether the text can be read.
        EXPECT_TRUE(Root::Reach<Root::Switches>().DebugMode());
        EXPECT_EQ(debug->autoplay, c.text != "x-3");
        // Start-up is not done, then the menu has a popup over it: nothing plays yet.
        step(3);
        ui->ShowMainMenu();
        app->mainSheets = &sheets;
        // The popup is registered before the next frame runs. Otherwise one frame would see the
        // menu with nothing over it and start the level too early.
        ui->RegisterPopupOpen(other);
        step(3);
        EXPECT_TRUE(app->played.empty());
        // The last obstacle goes: the sheets are there, the menu is up and no popup is open, so
        // the level has to start within the next three frames.
        ui->RegisterPopupClose(other);
        step(3);
        EXPECT_EQ(app->played, c.played);
        EXPECT_EQ(debug->autoplay, c.switchedOn);
        if (!c.line.empty()) {
            EXPECT_TRUE(log.Contains(c.line)) << c.line;
        }
        // All conditions still hold in these frames, and the list has not been cleared, so a
        // second start would show as an extra entry.
        step(3);
        EXPECT_EQ(app->played, c.played) << "started once";
    }
    Root::Reach<Root::Switches>().DebugMode(true);
}

}  // namespace
