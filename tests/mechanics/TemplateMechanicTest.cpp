// The template mechanic "E" played through the calls the level launcher makes, on a real
// profile: a won level is recorded with its best score and stars, a lost one is not.
#include <functional>
#include <string>
#include <vector>

#include "support/FakeLevelLauncher.h"
#include "content/StoryLevelSheetData.h"
#include "engine/ui/Selectable.h"
#include "mechanics/example/E_GameplayCore.h"
#include "mechanics/example/E_HUD.h"
#include "mechanics/example/E_IngameMenu.h"
#include "mechanics/example/E_LevelManager.h"
#include "mechanics/example/E_Parts.h"
#include "framework/MechanicConfigSpreadsheet.h"
#include "framework/MechanicsConnector.h"
#include "progress/LevelRewardData.h"
#include "progress/ProgressFixture.h"
#include "progress/SlotJsonConverter.h"

namespace {

using Mechanics::MechanicsConnector;
using Mechanics::MechanicsEnum;
using testsupport::FakeLevelLauncher;

class TemplateMechanicTest : public progress_test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        *MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE) = {};
        UseLevels({{"4_1", "1", "episode_1", "4_workshop"}, {"4_2", "2", "episode_1", "4_workshop"}},
                  {{"4_workshop", "E", "workshop_gameplay"}});
        profile = StartProfile();
        profile->UnlockLevel("4_1");
        // What the template's main manager makes once the registry is initialised.
        MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE)->PlayerProfile = std::make_shared<Example::E_PlayerProfile>();
        hub->LevelComplete.Add([this](const std::string& id, bool, const std::vector<bool>&) { completed.push_back(id); });

        launcher = world->CreateObject("launcher")->AddComponent<FakeLevelLauncher>();
        levelManager = world->CreateObject("Mechanic_E")->AddComponent<Example::E_LevelManager>();
        engine::GameObject* workshop = world->CreateObject("Workshop");
        core = workshop->AddComponent<Example::E_GameplayCore>();
        workshop->SetActive(false);  // the level manager finds it and switches it on
        world->Step(1.0f / 60.0f);
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::EXAMPLE);
    }

    // The launcher's calls from the level's start to its gameplay.
    void PlayToGameplay() {
        levelManager->UpdateData();
        levelManager->Init(Root::StoryLevelSheetData{});
        levelManager->Reset();
        launcher->gameplayStarted = true;
        levelManager->PrepareGameplay();
        levelManager->StartGameplay();
    }
    // The launcher's calls as the gameplay sub-state is left.
    void LeaveGameplay() {
        levelManager->CompleteLevel(levelManager->LevelID(), false);
        levelManager->FinishGameplay();
        levelManager->ClearAfterGameplay();
    }
    bool SavedAsCompleted(const std::string& id) {
        auto slot = Root::SlotJsonConverter::Deserialize(Store().GetString("PlayerProfile0"));
        return slot && slot->levelsDatas.find(id)->second->RootData().completed;
    }

    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    FakeLevelLauncher* launcher = nullptr;
    Example::E_LevelManager* levelManager = nullptr;
    Example::E_GameplayCore* core = nullptr;
    std::vector<std::string> completed;
};

TEST_F(TemplateMechanicTest, TheLevelManagerAnswersForTheMechanicOnceItStarts) {
    ASSERT_TRUE(MechanicsConnector::IsMechanicConnected());
    EXPECT_EQ(MechanicsConnector::CurrentMechanicsModel()->LevelManager.Get(), levelManager);
    EXPECT_EQ(levelManager->MainGameplay(), core);
    EXPECT_TRUE(core->GetGameObject().ActiveSelf());
}

TEST_F(TemplateMechanicTest, AWonLevelIsRecordedWithItsScoreAndStars) {
    PlayToGameplay();
    EXPECT_EQ(levelManager->LevelID(), "4_1");
    EXPECT_TRUE(levelManager->IsDuringGameplay());
    EXPECT_EQ(core->score, 100);
    EXPECT_TRUE(levelManager->IsLevelCompleted());
    LeaveGameplay();

    EXPECT_FALSE(levelManager->IsDuringGameplay());
    EXPECT_TRUE(profile->IsLevelCompleted("4_1"));
    EXPECT_TRUE(SavedAsCompleted("4_1"));
    EXPECT_EQ(profile->GetLevelData("4_1")->bestScore, 100);
    const int medium = static_cast<int>(Root::Difficulty::Medium);
    EXPECT_EQ(profile->GetLevelData("4_1")->stars, (std::vector<int>{medium, medium, medium}));
    EXPECT_EQ(completed, std::vector<std::string>{"4_1"});

    auto rewards = levelManager->CollectRewards();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->Score, 100);
    ASSERT_EQ(rewards->MainRewards.size(), 3u);
    for (const auto& star : rewards->MainRewards) {
        EXPECT_EQ(star.ID, "SummaryStar");
        EXPECT_EQ(star.Amount, 1);
        EXPECT_TRUE(star.IsEarned);
        EXPECT_FALSE(star.IsNewlyEarned);
    }
}

struct ButtonCase {
    const char* name;
    std::function<engine::Weak<engine::Button>&(Example::E_HUD&)> button;
    const char* launcherCall;
    bool levelWon;
};

class TemplateHudTest : public TemplateMechanicTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(TemplateHudTest, EachButtonEndsTheLevelItsWay) {
    const ButtonCase& c = GetParam();
    engine::GameObject* hudObject = world->CreateObject("HUD Horizontal", nullptr, true);
    auto* hud = hudObject->AddComponent<Example::E_HUD>();
    for (auto* field : {&hud->completeButton, &hud->softFailButton, &hud->hardFailButton})
        field->Reset(world->CreateObject("button", hudObject, true)->AddComponent<engine::Button>());
    hud->Init();
    hud->Init();  // a second initialisation connects nothing twice
    PlayToGameplay();

    c.button(*hud)->Press();

    EXPECT_EQ(launcher->calls, std::vector<std::string>{c.launcherCall});
    EXPECT_EQ(levelManager->IsLevelCompleted(), c.levelWon);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, TemplateHudTest,
    ::testing::Values(
        ButtonCase{"Complete", [](Example::E_HUD& h) -> engine::Weak<engine::Button>& { return h.completeButton; },
                   "OnTransition", true},
        ButtonCase{"SoftFail", [](Example::E_HUD& h) -> engine::Weak<engine::Button>& { return h.softFailButton; },
                   "SoftFailLevel", false},
        ButtonCase{"HardFail", [](Example::E_HUD& h) -> engine::Weak<engine::Button>& { return h.hardFailButton; },
                   "HardFailLevel", false}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST_F(TemplateMechanicTest, CompletingBeforeGameplayStartedKeepsTheRewardsButStillRecordsAndSaves) {
    levelManager->UpdateData();
    auto before = levelManager->RewardData();
    profile->GetLevelData("4_1")->stars[0] = 1;  // what an earlier play left
    levelManager->CompleteLevel("4_1", false);

    EXPECT_EQ(levelManager->RewardData(), before);
    EXPECT_TRUE(profile->IsLevelCompleted("4_1"));
    EXPECT_TRUE(SavedAsCompleted("4_1"));
    EXPECT_EQ(completed, std::vector<std::string>{"4_1"});
}

TEST_F(TemplateMechanicTest, TheCoreCallsThatEveryLevelMakesDoNotThrow) {
    Example::E_UIManager ui;
    EXPECT_NO_THROW(levelManager->Reset());
    EXPECT_TRUE(ui.CanPauseGame());
    EXPECT_THROW(levelManager->ReloadData(), Mechanics::NotImplementedError);
    Example::E_PlayerController controller;
    EXPECT_THROW(controller.OnAutoplayTargetFound(nullptr, nullptr), Mechanics::NotImplementedError);
}

TEST_F(TemplateMechanicTest, ALevelWithoutAGameplayCoreIsReportedAndPlaysNothing) {
    world->Destroy(&core->GetGameObject());
    world->Step(1.0f / 60.0f);
    log.Clear();
    PlayToGameplay();

    EXPECT_EQ(levelManager->MainGameplay(), nullptr);
    EXPECT_FALSE(levelManager->IsLevelCompleted());
    EXPECT_TRUE(log.Contains("hold no E_GameplayCore", engine::LogLevel::Error));
    LeaveGameplay();
    EXPECT_EQ(profile->GetLevelData("4_1")->bestScore, 0);
}

TEST(TemplateFactories, TheRegistryMakesTheTemplatesProfileAndController) {
    Example::RegisterExampleMechanic();
    MechanicsConnector::Init();
    const Mechanics::MechanicsTypes* types = MechanicsConnector::GetMechanicTypes("E");
    ASSERT_NE(types, nullptr);
    auto made = types->playerProfileType.Create();
    EXPECT_NE(dynamic_cast<Example::E_PlayerProfile*>(made.get()), nullptr);
    auto controller = types->playerControllerType.Create();
    EXPECT_NE(dynamic_cast<Example::E_PlayerController*>(controller.get()), nullptr);
    auto config = types->configSpreadSheetType.Create("e_config");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Name(), "Dummy_Config");
}

TEST(TemplateFactories, FactoriesForClassesTheTableDoesNotListAreRefused) {
    MechanicsConnector::Init();
    Mechanics::MechanicsTypes wrong;
    wrong.playerProfileType = {"Example.SomethingElse", [] { return std::make_unique<Example::E_PlayerProfile>(); }};
    EXPECT_FALSE(MechanicsConnector::SetMechanicFactories("E", wrong));
    EXPECT_FALSE(MechanicsConnector::SetMechanicFactories("NoSuchKey", {}));
    // The merge profile is listed but no factory has been given for it (time management
    // gives its own now).
    EXPECT_FALSE(MechanicsConnector::GetMechanicTypes("MRG")->playerProfileType.CanCreate());
}

}  // namespace
