// The template mechanic "E" played through the calls the level launcher makes, on a real
// profile: a won level is recorded with its best score and stars, a lost one is not.
#include <functional>
#include <string>
#include <vector>

#include "support/FakeLevelLauncher.h"
#include "support/NotingMechanicProfile.h"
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
        levelManager->UpdateData(launcher->Session());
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
        // The play ends short of its first star; the launcher asks to retry or give up.
        ButtonCase{"SoftFail", [](Example::E_HUD& h) -> engine::Weak<engine::Button>& { return h.softFailButton; },
                   "OnTransition", false},
        ButtonCase{"HardFail", [](Example::E_HUD& h) -> engine::Weak<engine::Button>& { return h.hardFailButton; },
                   "HardFailLevel", false}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST_F(TemplateMechanicTest, CompletingBeforeGameplayStartedKeepsTheRewardsButStillRecordsAndSaves) {
    levelManager->UpdateData(launcher->Session());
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

// A completion as the level launcher asks it, and what one call hands the profile.
struct CompletionCase {
    const char* name;
    bool wonBefore;  // an earlier play of the level scored 100 and earned every star
    bool played;     // the gameplay started (the profile's stars are scored)
    int score;       // the main gameplay's score at the end; -1 keeps the template's 100
    bool force;
    bool completed;
    int bestScore;
    Mechanics::LevelResult::Coins coins;
};

class TemplateCompletionTest : public TemplateMechanicTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(TemplateCompletionTest, OneCallRecordsTheResultTheMechanicReturns) {
    const CompletionCase& c = GetParam();
    if (c.wonBefore) {
        PlayToGameplay();
        LeaveGameplay();
        levelManager->Restart();  // the replay starts as the mechanic's restart does
        completed.clear();
    }
    std::vector<std::vector<bool>> carried;
    hub->LevelComplete.Add([&carried](const std::string&, bool, const std::vector<bool>& coins) { carried.push_back(coins); });
    if (c.played) {
        PlayToGameplay();
    } else {
        launcher->gameplayStarted = false;
        levelManager->UpdateData(launcher->Session());
    }
    if (c.score >= 0) core->score = c.score;

    const Mechanics::LevelResult result = levelManager->CompleteLevel("4_1", c.force);

    EXPECT_EQ(result.score, c.score >= 0 ? c.score : 100);
    EXPECT_EQ(result.forceComplete, c.force);
    EXPECT_EQ(result.coins, c.coins);
    EXPECT_EQ(result.rewards, levelManager->RewardData());
    EXPECT_EQ(profile->IsLevelCompleted("4_1"), c.completed);
    EXPECT_EQ(profile->GetLevelData("4_1")->bestScore, c.bestScore);
    // Recorded once, with the coins the result carries.
    EXPECT_EQ(completed, std::vector<std::string>{"4_1"});
    ASSERT_EQ(carried.size(), 1u);
    EXPECT_EQ(carried[0], std::vector<bool>(result.coins.begin(), result.coins.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Completions, TemplateCompletionTest,
    ::testing::Values(
        CompletionCase{"AWonPlay", false, true, -1, false, true, 100, {true, true, true, false, false}},
        CompletionCase{"AReplayBelowTheBestScore", true, true, 40, false, true, 100, {}},
        CompletionCase{"AReplayAboveTheBestScore", true, true, 250, false, true, 250, {}},
        CompletionCase{"ForcedWithoutAPlay", false, false, 0, true, true, 0, {}},
        CompletionCase{"NotForcedWithoutAPlay", false, false, 0, false, false, 0, {}}),
    [](const ::testing::TestParamInfo<CompletionCase>& info) { return std::string(info.param.name); });

// A play that ends short of its first star (the fail buttons raise every threshold above
// the template's 100 points) earns no star and no reward, and leaves what an earlier win left.
struct FailedPlayCase {
    const char* name;
    bool wonBefore;
    bool restarted = true;  // the win was left through the restart, else for the map
};

class TemplateFailedPlayTest : public TemplateMechanicTest, public ::testing::WithParamInterface<FailedPlayCase> {};

TEST_P(TemplateFailedPlayTest, AFailedPlayEarnsNoStarAndNoReward) {
    const FailedPlayCase& c = GetParam();
    if (c.wonBefore) {
        PlayToGameplay();
        LeaveGameplay();
        if (c.restarted) levelManager->Restart();
        completed.clear();
    }
    const std::vector<int> starsBefore = profile->GetLevelData("4_1")->stars;
    const bool completedBefore = profile->IsLevelCompleted("4_1");
    PlayToGameplay();
    core->SetMinigameTimeTresholds(500, 500, 500);
    ASSERT_FALSE(levelManager->IsLevelCompleted());

    const Mechanics::LevelResult result = levelManager->CompleteLevel("4_1", false);

    EXPECT_EQ(profile->GetLevelData("4_1")->stars, starsBefore);
    EXPECT_EQ(profile->IsLevelCompleted("4_1"), completedBefore);
    EXPECT_EQ(result.coins, Mechanics::LevelResult::Coins{});
    ASSERT_NE(result.rewards, nullptr);
    EXPECT_TRUE(result.rewards->MainRewards.empty());
    EXPECT_EQ(result.rewards->CoinsGathered, 0);
    // Still recorded as a finished play, for the achievements that count plays.
    EXPECT_EQ(completed, std::vector<std::string>{"4_1"});
}

INSTANTIATE_TEST_SUITE_P(FailedPlays, TemplateFailedPlayTest,
                         ::testing::Values(FailedPlayCase{"NeverWon", false}, FailedPlayCase{"WonBefore", true},
                                           FailedPlayCase{"WonBeforeAndLeftForTheMap", true, false}),
                         [](const ::testing::TestParamInfo<FailedPlayCase>& info) { return std::string(info.param.name); });

TEST_F(TemplateMechanicTest, ScoreIsHandledByTheCurrentMechanicsProfile) {
    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::NONE);
    // No mechanic current: nothing to ask, the flag is still set.
    EXPECT_EQ(Mechanics::BaseLevelManager::HandleScore("4_1"), nullptr);
    EXPECT_TRUE(profile->HandledScoreForLevel());

    auto noting = std::make_shared<testsupport::NotingMechanicProfile>();
    MechanicsConnector::GetMechanicsModel(MechanicsEnum::EXAMPLE)->PlayerProfile = noting;
    MechanicsConnector::SetCurrentMechanic(MechanicsEnum::EXAMPLE);
    profile->HandledScoreForLevel(false);
    Mechanics::BaseLevelManager::HandleScore("4_2");
    EXPECT_EQ(noting->handled, std::vector<std::string>{"4_2"});
    EXPECT_TRUE(profile->HandledScoreForLevel());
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
    // The refused factory left the listed class in place.
    EXPECT_EQ(MechanicsConnector::GetMechanicTypes("E")->playerProfileType.className, "Example.E_PlayerProfile");
}

}  // namespace
