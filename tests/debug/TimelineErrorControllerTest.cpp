// The reload buttons on the debug text screen that lists a script's errors.
#include <gtest/gtest.h>

#include "DebugToolsFixture.h"
#include "debug/ROOT_TimelineErrorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace debugtest {
namespace {

using Strings = std::vector<std::string>;

class TimelineErrorControllerTest : public DebugToolsFixture {
protected:
    // The error screen with the buttons asked for, started.
    Root::ROOT_TimelineErrorController* Screen(bool levelButton, bool sheetsButton) {
        engine::GameObject* screen = world->CreateObject("DebugScreen");
        auto* controller = screen->AddComponent<Root::ROOT_TimelineErrorController>();
        // A button that is not asked for leaves its reference empty. The references are filled
        // before the frame below, so they are in place when the controller starts.
        if (levelButton) controller->reloadLevelButton.Reset(Button(screen, "reloadLevelButton"));
        if (sheetsButton) controller->reloadMainSheetButton.Reset(Button(screen, "reloadMainSheetButton"));
        Frames(1);
        return controller;
    }
    engine::Button* Button(engine::GameObject* screen, const std::string& name) {
        return world->CreateObject(name, screen, true)->AddComponent<engine::Button>();
    }
};

TEST_F(TimelineErrorControllerTest, ReloadLevelReloadsTheRunningScriptFromItsCurrentBlock) {
    ConnectMechanic();
    // The script stands at block 3 when the button is pressed. That is the index expected in
    // autoSkip and, once the reload is over, as the current block again.
    Root::ROOT_Timeline* intro = PlayAt(launcher->intro, 3);
    Root::ROOT_TimelineErrorController* screen = Screen(true, true);
    // Connecting and playing may already have noted calls, and the comparison below is to hold the
    // reload's calls only.
    calls.clear();
    screen->reloadLevelButton->Press();
    EXPECT_EQ(tools->_reloadTimelineType, 1);
    EXPECT_EQ(tools->autoSkip, 3);
    // The press only records what to reload; the frames afterwards carry it out. The order
    // matters: the level's data is renewed first, then the script's, and only then is the state
    // left and the intro loaded again.
    Frames(8);
    EXPECT_EQ(Names(), (Strings{"OnReload", "UpdateData 4_1 story", "ReloadData Intro", "LeaveStateAndClear true debug",
                                "LoadIntroState"}));
    EXPECT_EQ(intro->CurrentBlockIndex(), 3);
    EXPECT_TRUE(app->calls.empty()) << "the sheets are left alone";
}

TEST_F(TimelineErrorControllerTest, ReloadMainSheetReloadsEverySheetAndEndsOnTheMapWithTheListsEmpty) {
    Root::ROOT_TimelineErrorController* screen = Screen(true, true);
    // An entry is put in first, so that the empty list at the end shows it was cleared.
    Root::ROOT_DebugManager::timelineErrorLog().push_back("Intro - X - LINE 2: bad");
    screen->reloadMainSheetButton->Press();
    Frames(3);
    // The map is loaded only after the sheets have finished reloading.
    EXPECT_EQ(app->calls, (Strings{"ReloadSheets", "ReloadSheets done", "LoadMap"}));
    EXPECT_TRUE(Root::ROOT_DebugManager::timelineErrorLog().empty());
    EXPECT_TRUE(Root::ROOT_DebugManager::errorLog().empty());
    EXPECT_FALSE(tools->SkipPending()) << "no script reload";
}

// A screen with one button or none starts; the button there works.
TEST_F(TimelineErrorControllerTest, AnAbsentButtonIsSkipped) {
    // Starting with both references empty is itself part of the check, since Screen runs a frame.
    Root::ROOT_TimelineErrorController* bare = Screen(false, false);
    EXPECT_EQ(bare->reloadLevelButton.Get(), nullptr);
    Root::ROOT_TimelineErrorController* sheetsOnly = Screen(false, true);
    sheetsOnly->reloadMainSheetButton->Press();
    Frames(3);
    EXPECT_EQ(app->calls, (Strings{"ReloadSheets", "ReloadSheets done", "LoadMap"}));
}

// Pressed while no debug tools are loaded (the screen outlived them), nothing happens.
TEST_F(TimelineErrorControllerTest, WithoutTheDebugToolsAPressDoesNothing) {
    Root::ROOT_TimelineErrorController* screen = Screen(true, true);
    // The frame after Destroy lets the removal take effect before the buttons are pressed. The
    // screen is a separate object, so its buttons remain.
    world->Destroy(&tools->GetGameObject());
    Frames(1);
    screen->reloadLevelButton->Press();
    screen->reloadMainSheetButton->Press();
    Frames(3);
    EXPECT_TRUE(app->calls.empty());
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace debugtest
