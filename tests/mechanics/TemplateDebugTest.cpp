// The template mechanic's debug pieces: its debug manager, its page of the level debug panel,
// its saved level record, and its autoplay, which wins a level by the complete button's action.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/E_LevelData.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "framework/NotImplementedError.h"
#include "mechanics/example/E_DebugManager.h"
#include "mechanics/example/E_DebugPanel.h"
#include "mechanics/example/E_GameplayCore.h"
#include "mechanics/example/E_LevelManager.h"
#include "progress/ProgressFixture.h"
#include "ui/ROOT_DebugPanel.h"
#include "support/FakeLevelLauncher.h"

namespace {

using Mechanics::MechanicsConnector;
using Mechanics::MechanicsEnum;

// The core's debug component with the level panel the debug tools would hold; none unless set.
class ToolsWithLevelPanel : public Root::ROOT_DebugManager {
public:
    Root::ROOT_DebugPanel* levelPanel = nullptr;
    Root::ROOT_DebugPanel* RootLevelControl() const override { return levelPanel; }
};

class TemplateDebugTest : public progress_test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        *MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE) = {};
        UseLevels({{"4_1", "1", "episode_1", "4_workshop"}, {"4_2", "2", "episode_1", "4_workshop"}},
                  {{"4_workshop", "E", "workshop_gameplay"}});
        StartProfile()->UnlockLevel("4_1");
        launcher = world->CreateObject("launcher")->AddComponent<testsupport::FakeLevelLauncher>();
        tools = world->CreateObject("debug")->AddComponent<ToolsWithLevelPanel>();
        engine::GameObject* mechanic = world->CreateObject("Mechanic_E");
        levelManager = mechanic->AddComponent<Example::E_LevelManager>();
        debugManager = mechanic->AddComponent<Example::E_DebugManager>();
        core = world->CreateObject("Workshop")->AddComponent<Example::E_GameplayCore>();
        world->Step(1.0f / 60.0f);
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::EXAMPLE);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(1.0f / 60.0f);
    }
    // The launcher's calls from the level's start to its gameplay.
    void PlayToGameplay() {
        levelManager->UpdateData(launcher->Session());
        levelManager->Init(Root::StoryLevelSheetData{});
        launcher->gameplayStarted = true;
        levelManager->PrepareGameplay();
        levelManager->StartGameplay();
    }
    // The panel with its label and button, under the mechanic's debug manager as the scene has it.
    Example::E_DebugPanel* MakePanel(bool withText, bool withButton) {
        engine::GameObject* object = world->CreateObject("E_DebugPanel", &debugManager->GetGameObject(), true);
        auto* panel = object->AddComponent<Example::E_DebugPanel>();
        if (withText) panel->text.Reset(world->CreateObject("Text", object, true)->AddComponent<engine::Text>());
        if (withButton) panel->logButton.Reset(world->CreateObject("logButton", object, true)->AddComponent<engine::Button>());
        return panel;
    }

    testsupport::FakeLevelLauncher* launcher = nullptr;
    ToolsWithLevelPanel* tools = nullptr;
    Example::E_LevelManager* levelManager = nullptr;
    Example::E_DebugManager* debugManager = nullptr;
    Example::E_GameplayCore* core = nullptr;
};

TEST_F(TemplateDebugTest, TheDebugManagerAnswersForTheTemplateAndLeavesItsHooksToACopy) {
    EXPECT_EQ(MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE)->DebugManager.Get(), debugManager);
    EXPECT_EQ(Root::Reach<Example::E_DebugManager>(), debugManager);
    EXPECT_NO_THROW(debugManager->OnReload());
    EXPECT_NO_THROW(debugManager->OnDebugFinish());
    const std::vector<std::pair<const char*, std::function<void()>>> notImplemented{
        {"CompleteLevelEvent", [this] { debugManager->CompleteLevelEvent(); }},
        {"OnForceComplete", [this] { debugManager->OnForceComplete(); }},
        {"OnRewind", [this] { debugManager->OnRewind(); }},
        {"GatherRewardsOnLevelDebugUnlock", [this] { debugManager->GatherRewardsOnLevelDebugUnlock("4_1"); }},
    };
    for (const auto& [name, call] : notImplemented) {
        SCOPED_TRACE(name);
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const Mechanics::NotImplementedError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("E_DebugManager.") + name + " is not implemented.");
        }
    }
}

TEST_F(TemplateDebugTest, ThePanelShowsItsLabelAndItsButtonLogsWhileTheGameplayPlays) {
    Root::Reach<Root::Switches>().DebugMode(true);
    Example::E_DebugPanel* panel = MakePanel(true, true);
    Frames(2);
    EXPECT_EQ(panel->text->text, "Dummy");
    ASSERT_EQ(panel->buttons.size(), 1u);
    EXPECT_EQ(debugManager->debugPanel.Get(), panel) << "the panel connects to its mechanic's manager";

    EXPECT_FALSE(panel->logButton->interactable) << "no gameplay yet";
    launcher->gameplayStarted = true;
    Frames(1);
    EXPECT_TRUE(panel->logButton->interactable);
    panel->logButton->Press();
    EXPECT_TRUE(log.Contains("Dummy debug button clicked!", engine::LogLevel::Error));
    launcher->gameplayStarted = false;
    Frames(1);
    EXPECT_FALSE(panel->logButton->interactable);
}

TEST_F(TemplateDebugTest, APanelWithoutItsLabelOrButtonStillStarts) {
    Example::E_DebugPanel* bare = MakePanel(false, false);
    Frames(2);
    EXPECT_TRUE(bare->Initialized());
    EXPECT_TRUE(bare->buttons.empty());
}

// Once connected to its manager, the page becomes one of the level debug panel's pages and
// moves under it, outside the panel's column layout; a page started before its manager waits
// for it. Without a level panel the page stays where the scene put it.
TEST_F(TemplateDebugTest, AConnectedPageJoinsTheLevelDebugPanel) {
    struct Case {
        const char* name;
        bool levelPanel;
        bool managerFirst;
    };
    for (const Case& c : {Case{"with a level panel", true, true}, Case{"its manager registered later", true, false},
                          Case{"without a level panel", false, true}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject* levelObject = world->CreateObject("LevelPanel");
        auto* level = levelObject->AddComponent<Root::ROOT_DebugPanel>();
        tools->levelPanel = c.levelPanel ? level : nullptr;
        auto* model = MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE);
        if (!c.managerFirst) model->DebugManager.Set(nullptr, nullptr);
        Example::E_DebugPanel* page = MakePanel(true, true);
        Frames(2);
        if (!c.managerFirst) {
            EXPECT_EQ(page->GetGameObject().Parent(), &debugManager->GetGameObject()) << "waits for its manager";
            EXPECT_TRUE(level->subPanels.empty());
            model->DebugManager.Set(debugManager, debugManager);
            Frames(1);
        }
        EXPECT_EQ(debugManager->debugPanel.Get(), page);
        EXPECT_TRUE(page->Initialized());
        engine::GameObject* expectedParent = c.levelPanel ? levelObject : &debugManager->GetGameObject();
        EXPECT_EQ(page->GetGameObject().Parent(), expectedParent);
        ASSERT_EQ(level->subPanels.size(), c.levelPanel ? 1u : 0u);
        if (c.levelPanel) {
            EXPECT_EQ(level->subPanels[0].Get(), page);
            auto* element = page->GetGameObject().GetComponent<engine::LayoutElement>();
            ASSERT_NE(element, nullptr);
            EXPECT_TRUE(element->ignoreLayout);
            engine::RectTransform* rect = page->GetGameObject().GetRectTransform();
            ASSERT_NE(rect, nullptr);
            EXPECT_EQ(rect->AnchorMin(), (engine::Vec2{0, 1}));
            EXPECT_EQ(rect->AnchorMax(), (engine::Vec2{0, 1}));
            EXPECT_EQ(rect->Pivot(), (engine::Vec2{1, 1}));
            EXPECT_EQ(rect->AnchoredPosition(), (engine::Vec2{0, 0}));
            // The level panel switches its pages: hiding it hides the page too.
            page->Show();
            level->subPanels[0]->Hide();
            EXPECT_FALSE(page->GetGameObject().ActiveSelf());
        }
        world->Destroy(&page->GetGameObject());
        world->Destroy(levelObject);
        Frames(1);
    }
}

// The scene keeps the page hidden, so it has not started when the first gameplay asks for it:
// it joins the level panel then and shows only with it, never where the scene kept it.
TEST_F(TemplateDebugTest, APageShownBeforeItStartedShowsOnlyWithTheLevelPanel) {
    engine::GameObject* levelObject = world->CreateObject("LevelPanel");
    auto* level = levelObject->AddComponent<Root::ROOT_DebugPanel>();
    levelObject->SetActive(false);
    tools->levelPanel = level;
    Example::E_DebugPanel* page = MakePanel(true, true);
    page->GetGameObject().SetActive(false);
    Frames(1);
    ASSERT_EQ(debugManager->debugPanel.Get(), nullptr) << "a hidden page has not connected";
    debugManager->ShowDebugPanel();
    EXPECT_EQ(debugManager->debugPanel.Get(), page);
    EXPECT_EQ(page->GetGameObject().Parent(), levelObject);
    EXPECT_TRUE(page->GetGameObject().ActiveSelf());
    EXPECT_FALSE(page->GetGameObject().ActiveInHierarchy()) << "the level panel is closed";
    ASSERT_EQ(level->subPanels.size(), 1u);
    EXPECT_TRUE(page->Initialized());
    // Opened, the level panel shows it; the page's own start then joins nothing twice.
    levelObject->SetActive(true);
    Frames(2);
    EXPECT_TRUE(page->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(page->GetGameObject().Parent(), levelObject);
    EXPECT_EQ(level->subPanels.size(), 1u);
}

TEST_F(TemplateDebugTest, TheLevelRecordKeepsItsTestValue) {
    Example::E_LevelData written;
    written.testValue = 7;
    Root::SaveJson json;
    written.WriteMembers(json);
    Example::E_LevelData read;
    EXPECT_EQ(read.testValue, 0);
    Root::SaveReadReport report;
    read.ReadMembers(json, report);
    EXPECT_EQ(read.testValue, 7);
}

// With the autoplay on, the template's gameplay is won a frame after it starts; without it the
// level waits for the player.
TEST_F(TemplateDebugTest, TheAutoplayWinsTheLevelWithTheCompleteButtonsAction) {
    for (bool autoplay : {false, true}) {
        SCOPED_TRACE(autoplay);
        launcher->calls.clear();
        tools->autoplay = autoplay;
        PlayToGameplay();
        // The autoplay's next level follows the one it played.
        EXPECT_EQ(Root::Reach<Root::ROOT_PlayerProfile>()->LastPlayedLevel(),
                  autoplay ? std::optional<std::string>("4_1") : std::optional<std::string>());
        EXPECT_TRUE(launcher->calls.empty()) << "not while the launcher enters its gameplay";
        Frames(3);
        EXPECT_EQ(launcher->calls, autoplay ? std::vector<std::string>{"OnTransition"} : std::vector<std::string>{});
        EXPECT_TRUE(levelManager->IsLevelCompleted());
        levelManager->FinishGameplay();
        launcher->gameplayStarted = false;
    }
}

TEST_F(TemplateDebugTest, TheAutoplayLeavesALevelWhoseGameplayEndedMeanwhile) {
    tools->autoplay = true;
    PlayToGameplay();
    launcher->gameplayStarted = false;  // left before the autoplay's frame came
    Frames(3);
    EXPECT_TRUE(launcher->calls.empty());
}

}  // namespace
