// The level panel's buttons that reach the debug tools' toggles and level jumps, its target
// level field, its layout at start-up, and the timeline panel's keys taken at start-up.
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "debug/DebugToolsWorld.h"
#include "debug/ROOT_LevelDebugPanel.h"
#include "debug/ROOT_TimelineDebugPanel.h"
#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"
#include "framework/MechanicsConnector.h"

namespace debug_test {
namespace {

using Mechanics::MechanicsConnector;
using Mechanics::MechanicsEnum;

// Adds a real level panel to the debug world, filled with sizes that its start-up must replace, so
// that the layout test can see the change.
class LevelDebugPanelButtonsTest : public DebugToolsWorld {
protected:
    void SetUp() override {
        DebugToolsWorld::SetUp();
        // The level jumps need a mechanic connected.
        MechanicsConnector::GetMechanicsModel(MechanicsEnum::TIME_MANAGEMENT);
        // The current mechanic is set through a static call and not through this fixture's world,
        // so TearDown puts it back to NONE before the base is taken down.
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::TIME_MANAGEMENT);
        engine::GameObject* object = Object("LevelDebugPanel");
        levelPanel = object->AddComponent<Root::ROOT_LevelDebugPanel>();
        buttonsArea = Object("Buttons", object);
        column = buttonsArea->AddComponent<engine::VerticalLayoutGroup>();
        column->spacing = 3;
        // Goes through the addresses of the panel's references so that each one gets a separate
        // button, all under the same column.
        for (auto* field : {&levelPanel->gridButton, &levelPanel->skipToNextLevelButton, &levelPanel->toggleFrameButton,
                            &levelPanel->continueAfterRestartButton, &levelPanel->targetLevelButton})
            field->Reset(Object("button", buttonsArea)->AddComponent<engine::Button>());
        // Only the grid button gets a fitter, set to a mode that start-up has to switch off; the
        // other buttons show the case without one.
        fitted = levelPanel->gridButton->GetGameObject().AddComponent<engine::ContentSizeFitter>();
        fitted->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
        levelPanel->buttonsPanel.Reset(dynamic_cast<engine::RectTransform*>(&buttonsArea->GetTransform()));
        levelPanel->contentID.Reset(Object("contentID", object)->AddComponent<engine::Text>());
        engine::GameObject* fieldObject = Object("targetLevelText", object);
        target = fieldObject->AddComponent<engine::InputField>();
        target->textComponent.Reset(Object("text", fieldObject)->AddComponent<engine::Text>());
        levelPanel->targetLevelText.Reset(target);
        // Both differ from what the scene starts with, such as a column spacing of 3, so 70 and 12
        // can only appear once the panel has applied them.
        levelPanel->mobileBuildPanelHeight = 70;
        levelPanel->mobileBuildSpacing = 12;
        // Has to stay last: the panel initialises itself in this frame, from the references and
        // sizes set above.
        Frames(1);  // the panel starts and initialises itself
    }
    void TearDown() override {
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::NONE);
        DebugToolsWorld::TearDown();
    }
    // Dereferences the cast without a check, so it is only for components on objects that have a
    // RectTransform.
    static engine::RectTransform& Rect(engine::Component& component) {
        return *dynamic_cast<engine::RectTransform*>(&component.GetGameObject().GetTransform());
    }

    Root::ROOT_LevelDebugPanel* levelPanel = nullptr;
    engine::GameObject* buttonsArea = nullptr;
    engine::VerticalLayoutGroup* column = nullptr;
    engine::ContentSizeFitter* fitted = nullptr;
    engine::InputField* target = nullptr;
};

// No frame is run between a click and its check: each button acts on the tools directly.
TEST_F(LevelDebugPanelButtonsTest, TheTogglesAndTheNextLevelButtonReachTheTools) {
    ASSERT_TRUE(levelPanel->Initialized());
    levelPanel->gridButton->onClick.Raise();
    EXPECT_TRUE(tools->IsShowingStoryGrid);
    EXPECT_FALSE(tools->IsShowingPathwayGrid);

    levelPanel->toggleFrameButton->onClick.Raise();
    EXPECT_TRUE(tools->minSceneFrame->ActiveSelf());
    levelPanel->toggleFrameButton->onClick.Raise();
    EXPECT_FALSE(tools->minSceneFrame->ActiveSelf());

    engine::SettingsStore& settings = engine::SettingsStore::Of(*world);
    // Starts from a known 0 so that the toggle must give 1. The default of -1 used when reading
    // would show up if the key had not been stored.
    settings.SetInt(Root::CONSTANTS::CONTINUE_AFTER_RESTART_KEY, 0);
    levelPanel->continueAfterRestartButton->onClick.Raise();
    EXPECT_EQ(settings.GetInt(Root::CONSTANTS::CONTINUE_AFTER_RESTART_KEY, -1), 1);

    struct Case {
        const char* running;
        const char* started;
    };
    // After the story's last level the next id is empty: the level start gets it and refuses it.
    for (const Case& c : {Case{"1_1", "1_2"}, Case{"1_4", "1_5"}, Case{"1_5", ""}}) {
        SCOPED_TRACE(c.running);
        app->played.clear();
        launcher->levelID = c.running;
        levelPanel->skipToNextLevelButton->onClick.Raise();
        EXPECT_EQ(app->played, std::vector<std::string>{c.started});
    }
}

// The typed number is joined to the location of the running level: 3 while in 1_1 starts 1_3.
TEST_F(LevelDebugPanelButtonsTest, TheTargetLevelIsANumberInTheRunningLocationAndEnterEndsTheEdit) {
    target->SetText("3");
    levelPanel->targetLevelButton->onClick.Raise();
    Frames(1);
    EXPECT_EQ(app->played, std::vector<std::string>{"1_3"});

    // Ending the edit without Return or the keypad's Enter (a click elsewhere) jumps nowhere.
    app->played.clear();
    target->onEndEdit.Raise("4");
    Frames(1);
    EXPECT_TRUE(app->played.empty());
    // The key must still be down when the edit ends. Press would not do, since it runs a second
    // frame in which the key goes up again.
    engine::Input::Of(*world).Script().KeyDown("Return");
    world->Step(1.0f / 60);
    // The number comes with the event: the field was given 3 earlier, yet 1_4 is started.
    target->onEndEdit.Raise("4");
    engine::Input::Of(*world).Script().KeyUp("Return");
    Frames(1);
    EXPECT_EQ(app->played, std::vector<std::string>{"1_4"});
}

// The frame at the end of SetUp has already applied the layout, so this only reads the outcome.
// The fitter has to be unconstrained, as otherwise it could set the grid button's height itself in
// place of the panel's 70.
TEST_F(LevelDebugPanelButtonsTest, AtStartUpTheButtonsTakeThePanelsHeightAndTheColumnsItsSpacing) {
    EXPECT_EQ(fitted->verticalFit, engine::ContentSizeFitter::FitMode::Unconstrained);
    EXPECT_FLOAT_EQ(Rect(*levelPanel->targetLevelButton.Get()).SizeDelta().y, 70);
    EXPECT_FLOAT_EQ(Rect(*levelPanel->gridButton.Get()).SizeDelta().y, 70);
    EXPECT_FLOAT_EQ(column->spacing, 12);
    // The content id sits on top of the buttons area.
    engine::RectTransform& area = Rect(*column);
    EXPECT_FLOAT_EQ(Rect(*levelPanel->contentID.Get()).AnchoredPosition().y, area.AnchoredPosition().y + area.Size().y);
}

// The tools' start-up initialises the level panel, which initialises the timeline panel: its
// keys are in the table before either is shown, and a mechanic offering the same keys later
// (the merge mechanic's R and arrows) yields without a console error.
class LevelDebugPanelKeys : public DebugToolsWorld {
protected:
    void SetUp() override {
        // Holds back the tools' start-up until the test has put its own level panel in place of
        // the one the base fixture wires.
        initTools = false;
        DebugToolsWorld::SetUp();
    }
};

TEST_F(LevelDebugPanelKeys, TheTimelinePanelsKeysAreTakenAtStartUpAndAMechanicsSameKeysYield) {
    engine::GameObject* levelObject = Object("LevelDebugPanel");
    auto* levelPanel = levelObject->AddComponent<Root::ROOT_LevelDebugPanel>();
    engine::GameObject* timelineObject = Object("TimelinePanel", levelObject);
    auto* timeline = timelineObject->AddComponent<Root::ROOT_TimelineDebugPanel>();
    timeline->reloadLineButton.Reset(Object("reload", timelineObject)->AddComponent<engine::Button>());
    timeline->undoLineButton.Reset(Object("undo", timelineObject)->AddComponent<engine::Button>());
    timeline->skipLineButton.Reset(Object("skip", timelineObject)->AddComponent<engine::Button>());
    levelPanel->timelineControl.Reset(timeline);
    tools->rootLevelControl.Reset(levelPanel);
    // Capturing starts before Init, so an error from the start-up counts as well as one from the
    // offers below.
    engine::LogCapture log;
    tools->Init();
    // Init alone has to do this, without a frame: the timeline panel is initialised and left
    // hidden with its keys already registered.
    EXPECT_TRUE(timeline->Initialized());
    EXPECT_FALSE(timelineObject->ActiveSelf());
    for (Root::DebugKey key : {Root::DebugKey::R, Root::DebugKey::LeftArrow, Root::DebugKey::RightArrow})
        EXPECT_TRUE(tools->debugShortcuts.contains(key)) << Root::DebugKeyName(key);
    // Three of these keys are taken and have to be refused quietly; Z is free, which shows that an
    // offer does register a key nobody holds.
    for (Root::DebugKey key : {Root::DebugKey::R, Root::DebugKey::LeftArrow, Root::DebugKey::RightArrow, Root::DebugKey::Z})
        tools->OfferDebugShortcut(key, [] {});
    EXPECT_TRUE(tools->debugShortcuts.contains(Root::DebugKey::Z));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace debug_test
