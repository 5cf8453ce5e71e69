// The level and timeline panels of the debug tools, built in code the way the debug scene
// lays them out: what they show each frame and what their buttons and keys do.
#include <gtest/gtest.h>

#include <functional>

#include "DebugToolsFixture.h"
#include "core/DebugKey.h"
#include "core/Switches.h"
#include "debug/ROOT_LevelDebugPanel.h"
#include "debug/ROOT_TimelineDebugPanel.h"
#include "engine/core/GameObject.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "core/TimelineEvent.h"

namespace debugtest {
namespace {

using Strings = std::vector<std::string>;

class DebugPanelsTest : public DebugToolsFixture {
protected:
    void SetUp() override {
        DebugToolsFixture::SetUp();
        levelObject = world->CreateObject("LevelDebugPanel");
        level = levelObject->AddComponent<Root::ROOT_LevelDebugPanel>();
        engine::GameObject* timelineObject = world->CreateObject("TimelineDebugPanel");
        timelineObject->SetParent(levelObject);
        timelinePanel = timelineObject->AddComponent<Root::ROOT_TimelineDebugPanel>();
        level->timelineControl.Reset(timelinePanel);
        level->contentID.Reset(MakeText(levelObject, "contentID"));
        level->startIntroButton.Reset(MakeButton(levelObject, "startIntroButton"));
        level->completeLevelButton.Reset(MakeButton(levelObject, "completeLevelButton"));
        level->playPauseButton.Reset(MakeButton(levelObject, "playPauseButton"));
        level->playPauseText.Reset(MakeText(levelObject, "playPauseText"));
        level->continueAfterRestartButton.Reset(MakeButton(levelObject, "continueAfterRestartButton"));
        MakeText(level->continueAfterRestartButton->gameObject(), "label");
        timelinePanel->lineText.Reset(MakeText(timelineObject, "lineText"));
        timelinePanel->commentText.Reset(MakeText(timelineObject, "commentText"));
        timelinePanel->timelineLabel.Reset(MakeText(timelineObject, "timelineLabel"));
        timelinePanel->reloadLineButton.Reset(MakeButton(timelineObject, "reloadLineButton"));
        timelinePanel->reloadLineDec3Button.Reset(MakeButton(timelineObject, "reloadLineDec3Button"));
        timelinePanel->undoLineButton.Reset(MakeButton(timelineObject, "undoLineButton"));
        timelinePanel->undo3LinesButton.Reset(MakeButton(timelineObject, "undo3LinesButton"));
        timelinePanel->skipLineButton.Reset(MakeButton(timelineObject, "skipLineButton"));
        timelinePanel->skip3LinesButton.Reset(MakeButton(timelineObject, "skip3LinesButton"));
        timelinePanel->skipToEndButton.Reset(MakeButton(timelineObject, "skipToEndButton"));
        // No undoToBeginButton: a button the scene does not give is left out.
        Frames(1);
        // Hidden by the level panel's start-up; a cutscene's start shows it.
        timelinePanel->Show();
    }
    engine::Text* MakeText(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* object = world->CreateObject(name);
        object->SetParent(parent);
        return object->AddComponent<engine::Text>();
    }
    engine::Button* MakeButton(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* object = world->CreateObject(name);
        object->SetParent(parent);
        return object->AddComponent<engine::Button>();
    }
    static std::string TextOf(const engine::Weak<engine::Text>& text) { return std::string(text->text); }
    bool AllButtons(bool interactable) const {
        for (const auto* panel : {static_cast<const Root::ROOT_DebugPanel*>(level), static_cast<const Root::ROOT_DebugPanel*>(timelinePanel)})
            for (const auto& button : panel->buttons)
                if (button->interactable != interactable) return false;
        return true;
    }

    engine::GameObject* levelObject = nullptr;
    Root::ROOT_LevelDebugPanel* level = nullptr;
    Root::ROOT_TimelineDebugPanel* timelinePanel = nullptr;
};

TEST_F(DebugPanelsTest, TheTimelinePanelsKeysAreTheTablesForTheButtonsTheSceneGives) {
    Strings keys;
    for (const auto& [key, action] : tools->debugShortcuts) keys.emplace_back(Root::DebugKeyName(key));
    // The timeline panel's keys in its table's order (the undoToBegin button is missing and has
    // no key anyway), and the level panel's C.
    Strings timelineKeys;
    for (const std::string& key : keys)
        if (key == "R" || key == "E" || key == "Comma" || key == "LeftArrow" || key == "RightArrow" || key == "Period")
            timelineKeys.push_back(key);
    EXPECT_EQ(timelineKeys, (Strings{"R", "E", "Comma", "LeftArrow", "RightArrow", "Period"}));
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "C"), 1);
    EXPECT_EQ(timelinePanel->buttons.size(), 7u);
}

TEST_F(DebugPanelsTest, OnTheMapEveryButtonIsDisabledAndTheContentIdEmpty) {
    launcher->levelID = "";
    Frames(1);
    EXPECT_TRUE(AllButtons(false));
    EXPECT_EQ(TextOf(level->contentID), "");
    launcher->levelID = "4_1";
    PlayAt(launcher->intro, 0);
    Frames(1);
    EXPECT_TRUE(AllButtons(true));
    EXPECT_EQ(TextOf(level->contentID), "4_1");
}

TEST_F(DebugPanelsTest, WithoutATimelineTheTimelinePanelsButtonsAreDisabledAndDoNothing) {
    launcher->timeline = nullptr;
    Frames(1);
    for (const auto& button : timelinePanel->buttons) EXPECT_FALSE(button->interactable);
    timelinePanel->Reload();
    timelinePanel->UndoLine();
    timelinePanel->SkipToEnd();
    level->PlayPause();
    EXPECT_FALSE(tools->SkipPending());
    Frames(2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DebugPanelsTest, TheRowCountsFromOneAndTheStateFollowsTheTimeline) {
    Root::ROOT_Timeline* intro = launcher->intro;
    launcher->timeline = intro;
    intro->Reset();
    Frames(1);
    EXPECT_EQ(TextOf(timelinePanel->commentText), "NOT STARTED");
    EXPECT_EQ(TextOf(timelinePanel->lineText), "Row: 1");
    PlayAt(intro, 3);
    Frames(1);
    EXPECT_EQ(TextOf(timelinePanel->lineText), "Row: " + std::to_string(intro->CurrentEventIndex + 1));
    EXPECT_EQ(TextOf(timelinePanel->commentText), "");
    timelinePanel->SkipToEnd();
    ASSERT_TRUE(intro->Finished);
    Frames(1);
    EXPECT_EQ(TextOf(timelinePanel->commentText), "FINISHED");
}

TEST_F(DebugPanelsTest, SkipToEndRunsToTheEndOnceAndDoesNothingOnAFinishedTimeline) {
    int finishes = 0;
    hub->TimelineFinished.Add([&finishes](Root::ROOT_TimelineData*, bool) { ++finishes; });
    Root::ROOT_Timeline* outro = PlayAt(launcher->outro, 2);
    timelinePanel->SkipToEnd();
    EXPECT_TRUE(outro->Finished);
    const int block = outro->CurrentBlockIndex();
    const int finishedOnce = finishes;
    timelinePanel->SkipToEnd();
    EXPECT_EQ(outro->CurrentBlockIndex(), block);
    EXPECT_EQ(finishes, finishedOnce);
}

// An event whose skip leaves it unfinished, as a broken one does.
class StuckEvent : public Root::TimelineEvent {
public:
    bool TryPrepareForPlay() override { return true; }
    void Play() override {}
    void NotPlay() override {}
    void Skip() override {
        Started = true;
        ++skips;
    }
    int skips = 0;
};

TEST_F(DebugPanelsTest, SkipToEndStopsAtASkipThatDoesNotMoveTheTimelineOn) {
    Root::ROOT_Timeline* outro = PlayAt(launcher->outro, 0);
    auto* stuck = outro->GetGameObject().AddComponent<StuckEvent>();
    outro->blocks.back().events.emplace_back(stuck);
    timelinePanel->SkipToEnd();  // returns: the loop does not spin on the last block
    EXPECT_FALSE(outro->Finished);
    EXPECT_EQ(outro->CurrentBlockIndex(), kBlocks - 1);
    EXPECT_EQ(stuck->skips, 1) << "the skip at the last block left it unfinished: no second one";
}

TEST_F(DebugPanelsTest, TheTimelinesButtonsRewindSkipAndReloadIt) {
    struct Case {
        const char* button;
        std::function<void(Root::ROOT_TimelineDebugPanel&)> press;
        int endsAt;
        bool paused;
    };
    const Case cases[] = {
        {"UndoLine", [](Root::ROOT_TimelineDebugPanel& p) { p.UndoLine(); }, 3, true},
        {"UndoThreeLines", [](Root::ROOT_TimelineDebugPanel& p) { p.UndoThreeLines(); }, 1, true},
        {"SkipLine", [](Root::ROOT_TimelineDebugPanel& p) { p.SkipLine(); }, 5, true},
        {"SkipThreeLines", [](Root::ROOT_TimelineDebugPanel& p) { p.SkipThreeLines(); }, 7, true},
        {"Reload", [](Root::ROOT_TimelineDebugPanel& p) { p.Reload(); }, 4, false},
        {"ReloadMinusThree", [](Root::ROOT_TimelineDebugPanel& p) { p.ReloadMinusThree(); }, 1, false},
        {"UndoToBegin", [](Root::ROOT_TimelineDebugPanel& p) { p.UndoToBegin(); }, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Root::ROOT_Timeline* intro = PlayAt(launcher->intro, 4);
        c.press(*timelinePanel);
        Frames(6);
        EXPECT_EQ(intro->CurrentBlockIndex(), c.endsAt);
        EXPECT_EQ(intro->IsPaused, c.paused);
    }
}

TEST_F(DebugPanelsTest, TheLabelShowsTheTypeWhenThePanelIsShownAndStaysWhileItIsOpen) {
    PlayAt(launcher->gameplay, 0);
    timelinePanel->Show();
    EXPECT_EQ(TextOf(timelinePanel->timelineLabel), "Gameplay");
    PlayAt(launcher->outro, 0);
    Frames(1);
    EXPECT_EQ(TextOf(timelinePanel->timelineLabel), "Gameplay");
}

TEST_F(DebugPanelsTest, KeyCTwicePausesThenResumesAndTheButtonFollowsEachFrame) {
    Root::ROOT_Timeline* intro = PlayAt(launcher->intro, 1);
    Frames(1);
    EXPECT_EQ(TextOf(level->playPauseText), level->pauseText);
    EXPECT_EQ(level->playPauseButton->normalColor, level->pauseColor);
    tools->debugShortcuts.at(Root::DebugKey::C)();
    EXPECT_TRUE(intro->IsPaused);
    Frames(1);
    EXPECT_EQ(TextOf(level->playPauseText), level->playText);
    EXPECT_EQ(level->playPauseButton->normalColor, level->playColor);
    EXPECT_EQ(level->playPauseButton->pressedColor, level->playColor);
    tools->debugShortcuts.at(Root::DebugKey::C)();
    EXPECT_FALSE(intro->IsPaused);
    Frames(1);
    EXPECT_EQ(TextOf(level->playPauseText), level->pauseText);
    EXPECT_EQ(level->playPauseButton->highlightedColor, level->pauseColor);
}

TEST_F(DebugPanelsTest, TheContinueOnRestartButtonShowsTheSetting) {
    PlayAt(launcher->intro, 0);
    engine::Text* label = level->continueAfterRestartButton->GetGameObject().GetComponentInChildren<engine::Text>();
    for (int value : {0, 1, 2}) {
        SCOPED_TRACE(value);
        engine::SettingsStore::Of(*world).SetInt(Root::CONSTANTS::CONTINUE_AFTER_RESTART_KEY, value);
        Frames(1);
        const bool on = value == 1;
        EXPECT_EQ(std::string(label->text), std::string("Continue on restart\n") + (on ? "ON" : "OFF"));
        const engine::Color green{0, 1, 0, 1}, red{1, 0, 0, 1};
        EXPECT_EQ(level->continueAfterRestartButton->normalColor, on ? green : red);
    }
}

TEST_F(DebugPanelsTest, CutscenesShowTheTimelinePanelAndGameplayTheMechanicsOne) {
    ConnectMechanic();
    timelinePanel->Hide();
    hub->OnCutsceneStarted("4_1");
    EXPECT_TRUE(timelinePanel->GetGameObject().ActiveSelf());
    hub->OnCutsceneFinished("4_1");
    EXPECT_FALSE(timelinePanel->GetGameObject().ActiveSelf());
    calls.clear();
    hub->OnGamePlayStarted("4_1");
    EXPECT_FALSE(timelinePanel->GetGameObject().ActiveSelf());
    EXPECT_EQ(calls, Strings{"ShowDebugPanel"});
}

// A player's run: neither the timeline panel nor a mechanic's page comes up over the level.
TEST_F(DebugPanelsTest, OutsideDebugModeNoPanelComesUpForACutsceneOrGameplay) {
    ConnectMechanic();
    timelinePanel->Hide();
    Root::Reach<Root::Switches>().DebugMode(false);
    calls.clear();
    hub->OnCutsceneStarted("4_1");
    EXPECT_FALSE(timelinePanel->GetGameObject().ActiveSelf());
    hub->OnGamePlayStarted("4_1");
    EXPECT_EQ(calls, Strings{});
    Root::Reach<Root::Switches>().DebugMode(true);
}

TEST_F(DebugPanelsTest, TheFinishButtonEndsTheLevel) {
    PlayAt(launcher->gameplay, 1);
    level->completeLevelButton->Press();
    EXPECT_EQ(Names(), (Strings{"SkipCurrentTimeline false true", "DoGameplayComplete", "DoOutroSkip", "LoadClearState"}));
}

}  // namespace
}  // namespace debugtest
