// The debug tools' keys: the table each key runs, what stops them (a duplicate registration,
// a text field taking typing, the loading screen, the viewer, no content loaded yet), the
// three-finger touch, and the debug text screen and "LOG" popup.
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/Switches.h"
#include "debug/DebugToolsWorld.h"
#include "engine/core/Log.h"

namespace debug_test {
namespace {

using Root::DebugKey;

class DebugShortcutsTest : public DebugToolsWorld {
protected:
    // The call when the launcher was asked for it since the log was last cleared.
    std::string LauncherAsked(const std::string& call) const {
        for (const std::string& line : launcherLog)
            if (line.find(call) != std::string::npos) return call;
        return "";
    }
};

TEST_F(DebugShortcutsTest, TheManagersKeysAreRegisteredInTheTablesOrder) {
    std::vector<std::string> keys;
    for (const auto& [key, action] : tools->debugShortcuts) keys.emplace_back(Root::DebugKeyName(key));
    const std::vector<std::string> table{"L", "F8", "F9", "F10", "F11", "F12", "T", "D", "`", "A", "V",
                                         "K", "B", "S", "G", "M", "N", "F", "I", "P", "O"};
    std::vector<std::string> expected;
    for (const std::string& key : table) expected.push_back(key == "`" ? "BackQuote" : key);
    EXPECT_EQ(keys, expected);
}

TEST_F(DebugShortcutsTest, EachKeyHasItsObservableEffect) {
    struct Case {
        const char* key;  // as the platform names it
        std::function<std::string()> observe;
    };
    auto flag = [](bool value) { return std::string(value ? "on" : "off"); };
    auto scale = [this] { return std::to_string(time->DebugTimeScale()); };
    auto viewer = [&] { return flag(tools->animationViewer.Get()->GetGameObject().ActiveSelf()); };
    const std::vector<Case> cases{
        {"L", [&] { return flag(tools->_showLevels); }},
        {"F8", [&] { return flag(tools->minSceneFrame->ActiveSelf()); }},
        {"F11", scale},
        {"F12", scale},
        {"F10", scale},
        {"F9", scale},
        {"D", [&] { return flag(PanelShown()); }},
        {"T", [&] { return flag(level->GetGameObject().ActiveSelf()); }},
        {"`", [&] { return flag(popup->IsOpen()); }},
        {"A", [&] { return flag(tools->autoplay); }},
        {"G", [&] { return flag(tools->IsShowingStoryGrid); }},
        // Opened, then closed again: while the viewer shows only V passes.
        {"V", viewer},
        {"V", viewer},
        // The sheet reload leaves for the map; the phase jumps and the finish ask the launcher.
        {"M", [&] { return std::to_string(app->Count("LoadMap")); }},
        {"F", [&] { return LauncherAsked("LoadClearState"); }},
        {"I", [&] { return LauncherAsked("LoadIntroState"); }},
        {"P", [&] { return LauncherAsked("LoadGameplayState"); }},
        {"O", [&] { return LauncherAsked("LoadOutroState"); }},
    };
    const std::vector<std::string> after{"on", "on", std::to_string(1.0f), std::to_string(2.0f), std::to_string(1.0f),
                                         std::to_string(0.0f), "on", "on", "on", "on", "on", "on", "off", "1",
                                         "LoadClearState", "LoadIntroState", "LoadGameplayState", "LoadOutroState"};
    ASSERT_EQ(cases.size(), after.size());
    time->TimeScaleDebugSet(0.25f);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].key);
        launcherLog.clear();
        const std::string before = cases[i].observe();
        Press(cases[i].key);
        Frames(10);
        EXPECT_NE(cases[i].observe(), before);
        EXPECT_EQ(cases[i].observe(), after[i]);
    }
}

TEST_F(DebugShortcutsTest, ADuplicateKeyKeepsItsFirstActionAndIsReported) {
    int first = 0, second = 0;
    tools->debugShortcuts.clear();
    ASSERT_TRUE(tools->AddDebugShortcut(DebugKey::J, [&] { ++first; }));
    engine::LogCapture capture;
    EXPECT_FALSE(tools->AddDebugShortcut(DebugKey::J, [&] { ++second; }));
    EXPECT_TRUE(capture.Contains("J key is already registered to another action!", engine::LogLevel::Error));
    Press("J");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(DebugShortcutsTest, AFieldTakingTypingOrTheLoadingScreenStopsEveryKey) {
    struct Case {
        const char* name;
        bool typing, loading;
    };
    for (const Case& c : {Case{"typing", true, false}, Case{"loading", false, true}}) {
        SCOPED_TRACE(c.name);
        typing->typing = c.typing;
        loading->visible = c.loading;
        Press("D");
        Press("A");
        Press("L");
        EXPECT_FALSE(PanelShown());
        EXPECT_FALSE(tools->autoplay);
        EXPECT_FALSE(tools->_showLevels);
        // The gesture passes both.
        touches->count = 3;
        Frames(2);
        EXPECT_TRUE(PanelShown());
        touches->count = 0;
        Frames(1);
        tools->TurnDebugControl();
    }
    typing->typing = false;
    loading->visible = false;
    Press("D");
    EXPECT_TRUE(PanelShown());
}

TEST_F(DebugShortcutsTest, NoKeyOrTouchWorksBeforeContentHasLoadedInDebugMode) {
    struct Case {
        const char* name;
        bool debugMode, contentLoaded;
        bool works;
    };
    for (const Case& c : {Case{"no content yet", true, false, false}, Case{"outside debug mode", false, true, false},
                          Case{"debug mode and content", true, true, true}}) {
        SCOPED_TRACE(c.name);
        // A fresh world: the first one has seen content already.
        TearDown();
        initTools = true;
        ProgressFixture::SetUp();
        Root::Reach<Root::Switches>().DebugMode(c.debugMode);
        auto* fresh = world->CreateObject("debug")->AddComponent<Root::ROOT_DebugTools>();
        engine::GameObject* frame = world->CreateObject("frame");
        frame->SetActive(false);
        fresh->minSceneFrame.Reset(frame);
        fresh->Init();
        if (c.contentLoaded) hub->OnContentLoaded("1_1");
        engine::Input::Of(*world).Script().Key("F8");
        Frames(2);
        EXPECT_EQ(frame->ActiveSelf(), c.works);
    }
}

TEST_F(DebugShortcutsTest, WhileTheViewerIsOpenOnlyVPasses) {
    class ViewerOpen : public Root::ROOT_DebugTools {
    protected:
        bool AnimationViewerOpen() const override { return true; }
    };
    tools->debugShortcuts.clear();
    auto* viewer = world->CreateObject("viewer tools")->AddComponent<ViewerOpen>();
    std::vector<std::string> ran;
    viewer->AddDebugShortcut(DebugKey::D, [&] { ran.push_back("D"); });
    viewer->AddDebugShortcut(DebugKey::V, [&] { ran.push_back("V"); });
    viewer->Init();
    hub->OnContentLoaded("1_1");
    engine::Input::Of(*world).Script().KeyDown("D").KeyDown("V").Wait(1).KeyUp("D").KeyUp("V");
    Frames(3);
    EXPECT_EQ(ran, std::vector<std::string>{"V"});
}

TEST_F(DebugShortcutsTest, ThreeFingersToggleThePanelOnceUntilAFingerLifts) {
    const std::vector<std::pair<int, bool>> steps{{3, true}, {3, true}, {3, true}, {2, true}, {3, false}, {4, false}, {3, true}, {0, true}};
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        touches->count = steps[i].first;
        Frames(2);
        EXPECT_EQ(PanelShown(), steps[i].second);
    }
}

TEST_F(DebugShortcutsTest, TheLogPopupListsErrorsThenWarningsAndItsButtonFollowsThem) {
    Root::ROOT_DebugManager::errorLog() = {"first", "second"};
    Root::ROOT_DebugManager::warningLog() = {"warning"};
    int warningShows = 0, closes = 0;
    tools->OnShowWarningDebugScreenEvent.Add([&] { ++warningShows; });
    tools->OnDebugPopupCloseEvent.Add([&] { ++closes; });
    Press("`");
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->titleText->text, "LOG");
    EXPECT_EQ(popup->descriptionText->text, "\nERROR: first\nERROR: second\nWARNING: warning");
    EXPECT_EQ(popup->okText->text, "X");
    EXPECT_EQ(warningShows, 0);
    // With errors "X" reloads the sheets (and leaves for the map) instead of closing.
    popup->OnConfirm();
    Frames(1);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(app->Count("LoadMap"), 1);

    tools->ClearLogs();
    popup->Close();
    Frames(30);
    Press("`");
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->descriptionText->text, "");
    EXPECT_EQ(warningShows, 1);
    popup->OnConfirm();
    Frames(30);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(DebugShortcutsTest, TheDebugScreenListsTimelineErrorsAndHidesWithoutThem) {
    // The fixture's profile warns once as it starts; that is not what this test shows.
    tools->ClearLogs();
    Root::ROOT_DebugManager::timelineErrorLog() = {"Intro - A - LINE 2: x", "Outro - B - LINE 5: y"};
    tools->ShowDebugScreen(false);
    EXPECT_TRUE(tools->debugScreen->ActiveSelf());
    EXPECT_EQ(tools->debugText->text, "\nIntro - A - LINE 2: x\nOutro - B - LINE 5: y");
    EXPECT_FALSE(popup->IsOpen()) << "timeline errors alone open no popup";
    tools->ClearLogs();
    EXPECT_FALSE(tools->debugScreen->ActiveSelf());
    EXPECT_EQ(tools->debugText->text, "");

    // Outside debug mode nothing shows, asked or not.
    Root::Reach<Root::Switches>().DebugMode(false);
    Root::ROOT_DebugManager::timelineErrorLog() = {"x"};
    tools->ShowDebugScreen(true);
    EXPECT_FALSE(tools->debugScreen->ActiveSelf());
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(DebugShortcutsTest, GridViewCyclesDuringContentAndAFinishedLevelTurnsItOff) {
    std::vector<std::pair<bool, bool>> seen;
    for (int i = 0; i < 4; ++i) {
        Press("G");
        seen.emplace_back(tools->IsShowingStoryGrid, tools->IsShowingPathwayGrid);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}, {false, false}, {true, false}}));
    hub->OnLevelFinished("1_1");
    EXPECT_FALSE(tools->IsShowingStoryGrid);
    launcher->levelID.clear();
    Press("G");
    EXPECT_FALSE(tools->IsShowingStoryGrid) << "no content runs";
}

}  // namespace
}  // namespace debug_test
