// The control panel: its autoplay fields, the level field that reacts only to Return or the
// keypad's Enter, the tabs, the message strip, and the base of the level panels.
#include <string>
#include <vector>

#include "debug/DebugToolsWorld.h"
#include "debug/ROOT_DebugButtonsPanel.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"

namespace debug_test {
namespace {

class CommonDebugPanelTest : public DebugToolsWorld {
protected:
    // Types into the three autoplay fields and raises the button's click, as a user would, so the
    // parsing runs through the panel's own handler. The frame after the click lets the world step
    // once before the caller looks at the results.
    void Autoplay(const std::string& levels, const std::string& speed, const std::string& repeats) {
        panel->autoplayLevelsTarget->SetText(levels);
        panel->autoplayGameSpeed->SetText(speed);
        panel->autoplayRepeatLevels->SetText(repeats);
        panel->autoplayButton->onClick.Raise();
        Frames(1);
    }
};

// Table test of what one press makes of the three text fields. An empty repeats field stores 0 and
// an empty speed field stores 1. A range stores its end minus its start, so "3-5" starts 1_3 with
// 5 - 3 = 2 levels to follow, while the single level "4" stores 0 to follow and leaves the range
// at -1.
TEST_F(CommonDebugPanelTest, TheAutoplayFieldsChooseTheLevelsRepeatsAndSpeed) {
    struct Case {
        const char* levels;
        const char* speed;
        const char* repeats;
        std::vector<std::string> played;
        // In both level counts -1 means the press did not set them, since that is the value each
        // row starts from.
        int levelsToPlay, range, repeatsStored;
        float speedStored;
        bool next;
        int errors;
        bool on;  // the autoplay switch afterwards
    };
    const std::vector<Case> cases{
        {"3-5", "2.5", "1", {"1_3"}, 2, 2, 1, 2.5f, false, 0, true},
        // An end before the start plays nothing (and says so); the settings are kept all the same.
        {"5-3", "3", "2", {}, -1, -1, 2, 3.0f, false, 1, false},
        {"4", "", "", {"1_4"}, 0, -1, 0, 1.0f, false, 0, true},
        // Letters in both numbers: each logged and replaced; an empty level field switches the
        // autoplay on from where the game is (here a level without a script to skip).
        {"", "fast", "twice", {}, -1, -1, 0, 1.0f, true, 2, true},
        {"a-b", "", "", {}, -1, -1, 0, 1.0f, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.levels) + " " + c.speed + " " + c.repeats);
        app->played.clear();
        // The rows share one set of tools, so these fields are put back before each press. Without
        // that, the 2 and 2 left by "3-5" would still be there for "5-3", which expects -1 and an
        // autoplay switch that stays off.
        tools->autoplay = false;
        tools->autoplayLevelsToPlay = -1;
        tools->autoplayLevelsRange = -1;
        app->currentLevel = "1_1";
        // A fresh capture for each row keeps the errors of earlier rows out of its count.
        engine::LogCapture capture;
        Autoplay(c.levels, c.speed, c.repeats);
        EXPECT_EQ(app->played, c.played);
        EXPECT_EQ(tools->autoplayLevelsToPlay, c.levelsToPlay);
        EXPECT_EQ(tools->autoplayLevelsRange, c.range);
        EXPECT_EQ(tools->autoplayRepeats, c.repeatsStored);
        EXPECT_FLOAT_EQ(tools->autoplayGameSpeed, c.speedStored);
        // This flag is not reset between rows: the row with the empty level field leaves it true
        // and "a-b" expects false, so a press has to write it even when the level text is
        // rejected.
        EXPECT_EQ(tools->playNextLevels, c.next);
        int errorLines = 0;
        // Only lines with the orange autoplay prefix followed directly by red text count as
        // errors; other log output is ignored.
        for (const auto& entry : capture.Entries())
            if (entry.message.find("<color=orange>Autoplay: </color> <color=red>") != std::string::npos) ++errorLines;
        EXPECT_EQ(errorLines, c.errors);
        EXPECT_EQ(tools->autoplay, c.on);
    }
}

TEST_F(CommonDebugPanelTest, TheLevelFieldCompletesLevelsOnlyOnReturnOrKeypadEnter) {
    struct Case {
        const char* key;
        bool completes;
    };
    // The empty key stands for a field that is left with no key pressed at all.
    for (const Case& c : {Case{"Tab", false}, Case{"", false}, Case{"Return", true}, Case{"Keypad Enter", true}}) {
        SCOPED_TRACE(c.key);
        app->calls.clear();
        // A row that completes levels closes the panel, so it is opened again for the next one.
        panel->GetGameObject().SetActive(true);
        if (*c.key) engine::Input::Of(*world).Script().KeyDown(c.key);
        // The step comes between key down and the field's callback so that the key is held, as the
        // input sees it, when ReturnTargetLevelName runs. It is released only afterwards, so that
        // it does not carry over into the next row.
        world->Step(1.0f / 60);
        panel->ReturnTargetLevelName("1_3");
        if (*c.key) engine::Input::Of(*world).Script().KeyUp(c.key);
        Frames(1);
        // Completing the levels before 1_3 closes the panel and opens the map.
        EXPECT_EQ(app->Count("LoadMap"), c.completes ? 1 : 0);
        EXPECT_EQ(PanelShown(), !c.completes);
    }
    // By the Keypad Enter row the Return row has already completed these levels, and the map is
    // still expected to open.
    EXPECT_TRUE(profile->IsLevelCompleted("1_2"));
}

// The panel is toggled once through the tools and once through the tab's click, and the tab's
// colours must follow either way.
TEST_F(CommonDebugPanelTest, TheTimelineTabShowsAndHidesTheLevelPanelAndItsColoursFollow) {
    engine::Button* tab = panel->timelineDebugPanelButton.Get();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetGameObject().Find("button_text")->GetComponent<engine::Text>()->text, "Timeline (T)");
    EXPECT_FALSE(level->GetGameObject().ActiveSelf());
    EXPECT_EQ(tab->normalColor, panel->panelOffColor);
    tools->TurnLevelControl();
    EXPECT_TRUE(level->GetGameObject().ActiveSelf());
    EXPECT_EQ(tab->normalColor, panel->panelOnColor);
    EXPECT_EQ(tab->pressedColor, panel->panelOnColor);
    tab->onClick.Raise();
    EXPECT_FALSE(level->GetGameObject().ActiveSelf());
    EXPECT_EQ(tab->highlightedColor, panel->panelOffColor);
}

// Key D and key T lay their panel out at once: code later in the same frame (and a panel
// without a canvas to lay it out, as here) finds the rows where the column puts them.
TEST_F(CommonDebugPanelTest, ShowingAPanelLaysItOutAtOnce) {
    // Gives a named child's anchored height in its parent. Y grows upwards, so an upper row minus
    // a lower one is positive.
    auto y = [](engine::GameObject& parent, const char* name) { return parent.Find(name)->GetRectTransform()->AnchoredPosition().y; };
    engine::GameObject& control = panel->GetGameObject();
    ASSERT_FALSE(PanelShown());
    // Equal heights beforehand prove that the distances measured below come from showing the panel
    // and not from an earlier layout.
    ASSERT_EQ(y(control, "targetLevelName"), y(control, "autoplayLevelsTarget")) << "not laid out yet";
    tools->TurnDebugControl();
    ASSERT_TRUE(PanelShown());
    // Rows of the panel's height (60), the spacing (20) between them, one under the other.
    EXPECT_FLOAT_EQ(y(control, "targetLevelName") - y(control, "autoplayLevelsTarget"), 80);
    EXPECT_FLOAT_EQ(y(control, "autoplayLevelsTarget") - y(control, "autoplayGameSpeed"), 80);

    engine::GameObject& levelPanel = level->GetGameObject();
    auto* column = levelPanel.AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 5;
    // Rows keep their own height of 30 instead of sharing out spare space, which makes the
    // expected distance 30 + 5 = 35.
    column->childForceExpandHeight = false;
    for (const char* name : {"first", "second"})
        Object(name, &levelPanel)->GetRectTransform()->SetSizeDelta({100, 30});
    ASSERT_EQ(y(levelPanel, "first"), y(levelPanel, "second"));
    // No frame is stepped between this call and the checks; stepping one would hide a layout that
    // arrives late.
    tools->TurnLevelControl();
    ASSERT_TRUE(levelPanel.ActiveSelf());
    EXPECT_FLOAT_EQ(y(levelPanel, "first") - y(levelPanel, "second"), 35);
}

TEST_F(CommonDebugPanelTest, MarkedChildPanelsGetTabsBeforeTheTimelineTab) {
    // The fixture's set-up has already initialised the tools, so the world is rebuilt with
    // initTools off. The child panels can then be added before Init, which builds the tabs.
    TearDown();
    initTools = false;
    DebugToolsWorld::SetUp();
    for (const char* name : {"Cheats", "Story"}) {
        engine::GameObject* child = Object(name, &panel->GetGameObject());
        child->AddComponent<Root::ROOT_DebugButtonsPanel>()->buttonName = name;
    }
    tools->Init();
    std::vector<std::string> labels;
    for (const auto& tab : panel->debugPanelsButtons->GetGameObject().Children())
        labels.push_back(tab->Find("button_text")->GetComponent<engine::Text>()->text);
    EXPECT_EQ(labels, (std::vector<std::string>{"Cheats", "Story", "Timeline (T)"}));
    // The row of tabs goes in as the second child, behind the padding and ahead of the marked
    // panels that were there before it.
    EXPECT_EQ(panel->GetGameObject().Child(0)->Name(), "TopPadding");
    EXPECT_EQ(panel->GetGameObject().Child(1)->Name(), "DebugPanelsButtons");
}

TEST_F(CommonDebugPanelTest, WithoutATabTemplateOrLevelPanelTheRowReportsIt) {
    struct Case {
        bool tabTemplate, levelPanel;
        const char* report;
    };
    // Each row removes one of the two references before Init and expects an error in the log, no
    // timeline tab, and a level panel that stays hidden.
    for (const Case& c : {Case{false, true, "DebugTool: the control panel has no tab button template"},
                          Case{true, false, "DebugTool: the control panel has no level debug panel"}}) {
        SCOPED_TRACE(c.report);
        TearDown();
        initTools = false;
        DebugToolsWorld::SetUp();
        if (!c.tabTemplate) panel->debugUIButton.Reset(nullptr);
        if (!c.levelPanel) panel->timelineDebugPanel.Reset(nullptr);
        engine::LogCapture capture;
        tools->Init();
        EXPECT_TRUE(capture.Contains(c.report, engine::LogLevel::Error));
        EXPECT_EQ(panel->timelineDebugPanelButton.Get(), nullptr);
        // T then does nothing.
        tools->TurnLevelControl();
        EXPECT_FALSE(level->GetGameObject().ActiveSelf());
    }
}

// Both messages are started in the same frame, and the second must wait instead of replacing the
// first. The one-second "one" still stands after 50 frames and has given way after 65.
TEST_F(CommonDebugPanelTest, MessagesFollowOneAnotherEachForItsWholeTime) {
    panel->GetGameObject().SetActive(true);
    panel->StartRoutine(panel->ShowOutputTextRoutine("one", 1));
    panel->StartRoutine(panel->ShowOutputTextRoutine("two", 1));
    EXPECT_TRUE(panel->outputPanel->ActiveSelf());
    EXPECT_EQ(panel->outputText->text, "one");
    Frames(50);
    EXPECT_EQ(panel->outputText->text, "one");
    Frames(15);
    EXPECT_EQ(panel->outputText->text, "two");
    // With the debug time scale at 0 the message stays.
    time->TimeScaleDebugSet(0);
    // These 120 frames would outlast the message if they counted. Once the scale is back at 1,
    // another 65 frames finish it, and the strip is hidden and emptied.
    Frames(120);
    EXPECT_EQ(panel->outputText->text, "two");
    time->TimeScaleDebugSet(1);
    Frames(65);
    EXPECT_FALSE(panel->outputPanel->ActiveSelf());
    EXPECT_EQ(panel->outputText->text, "");
}

TEST_F(CommonDebugPanelTest, AnAchievementTitleMustBeGivenAndConfigured) {
    panel->GetGameObject().SetActive(true);
    EXPECT_FALSE(panel->CheckExistsAchievement(""));
    EXPECT_EQ(panel->outputText->text, "AchievementID input field is empty!");
    // Messages queue, so the first has to run out before the next text can appear in the strip.
    Frames(200);
    EXPECT_FALSE(panel->CheckExistsAchievement("nope"));
    EXPECT_EQ(panel->outputText->text, "Couldn't find achievement with ID: nope");
}

TEST_F(CommonDebugPanelTest, TheLoadingScreenDisablesThePanelsButtonsButNotAutoplay) {
    panel->GetGameObject().SetActive(true);
    loading->visible = true;
    // The buttons are checked a frame after the loading screen changes, in both directions.
    Frames(1);
    EXPECT_FALSE(panel->openLogButton->interactable);
    EXPECT_TRUE(panel->autoplayButton->interactable);
    loading->visible = false;
    Frames(1);
    EXPECT_TRUE(panel->openLogButton->interactable);
}

// The base of the level panels.
class CountingPanel : public Root::ROOT_DebugPanel {
public:
    int builds = 0;
    engine::Button* button = nullptr;
    int presses = 0;
    // Counts its calls, so a second build shows up. The action on the null button adds 100, far
    // from the 1 of a real press, so it would stand out in the total if it ever ran.
    void InitButtons() override {
        ++builds;
        AddButtonWithListenerAndShortcut(button, [this] { ++presses; }, Root::DebugKey::J);
        AddButtonWithListenerAndShortcut(nullptr, [this] { presses += 100; }, Root::DebugKey::H);
    }
};

TEST_F(CommonDebugPanelTest, ADebugPanelInitialisesOnceAndItsKeyRunsItsButtonsAction) {
    auto* page = Object("Page")->AddComponent<CountingPanel>();
    // The button must be set before Init, because InitButtons hands over the pointer as it is at
    // that moment; a null one would register no key.
    page->button = Object("J button", &page->GetGameObject())->AddComponent<engine::Button>();
    page->Init();
    page->Init();
    Frames(1);
    EXPECT_EQ(page->builds, 1);
    EXPECT_FALSE(tools->debugShortcuts.contains(Root::DebugKey::H)) << "no button, no key";
    page->button->onClick.Raise();
    Press("J");
    // One click and one press of J make 1 + 1 = 2, so the key runs the same action as the button.
    EXPECT_EQ(page->presses, 2);
    auto* sub = Object("Sub")->AddComponent<CountingPanel>();
    sub->AddButton(Object("Sub button")->AddComponent<engine::Button>());
    sub->AddButton(nullptr);
    page->AddSubPanel(sub);
    // Switching the page's buttons off reaches the sub-panel's too, although the sub-panel itself
    // was never initialised.
    page->SetButtonsState(false);
    EXPECT_FALSE(page->button->interactable);
    EXPECT_FALSE(sub->buttons.at(0)->interactable);
    // The null button was dropped when it was added, so only the real one is in the list.
    EXPECT_EQ(sub->buttons.size(), 1u);
}

TEST_F(CommonDebugPanelTest, APanelWithoutTheToolsDoesNotInitialise) {
    TearDown();
    // Calling this base set-up directly skips what DebugToolsWorld adds, which leaves a world
    // without the tools. Init then builds no buttons and does not mark the page as initialised.
    ProgressFixture::SetUp();
    auto* page = world->CreateObject("Page")->AddComponent<CountingPanel>();
    page->Init();
    EXPECT_EQ(page->builds, 0);
    EXPECT_FALSE(page->Initialized());
}

}  // namespace
}  // namespace debug_test
