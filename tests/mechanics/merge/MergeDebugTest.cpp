// The merge debug tools: the mechanic's keys through the core's shortcut registry, and the
// hooks through which the core's tools complete merge levels.
#include <memory>
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "content/ROOT_LevelSettings.h"
#include "core/Reach.h"
#include "core/Switches.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "mechanics/merge/MRG_DebugManager.h"
#include "mechanics/merge/MRG_FlyingManager.h"
#include "mechanics/merge/MRG_HUD.h"
#include "mechanics/merge/MRG_IngameMenu.h"
#include "mechanics/merge/MRG_LevelManager.h"
#include "mechanics/merge/MRG_Objective.h"
#include "mechanics/merge/MRG_ObjectivesManager.h"
#include "mechanics/merge/MRG_UIManager.h"
#include "mechanics/merge/MergeBoardFixture.h"
#include "mechanics/merge/MergeFlyingSettings.h"
#include "mechanics/merge/MergeLevelFixture.h"
#include "mechanics/merge/MergeObjectivesFixture.h"
#include "support/FakeAppRoot.h"
#include "support/FakeLevelLauncher.h"

namespace {

using namespace Merge;
using Root::DebugKey;

// The core's debug component with the level jump the tools above it give: the jumps asked for
// are noted.
class JumpNotingDebugManager : public Root::ROOT_DebugManager {
public:
    void CheckAndLoadSpecificLevel(const std::string& levelId) override { jumps.push_back(levelId); }
    std::vector<std::string> jumps;
};

// A merge board with flying objects under way, the core's debug tools in debug mode with the
// first menu up, the level launcher in the level's gameplay and the merge debug manager's
// keys registered.
class MergeDebugKeys : public MergeTest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        auto config = std::make_shared<MRG_ConfigSpreadsheet>("merge-config");
        config->Set(std::make_unique<MRG_PiecesSheet>(MergeTest::FlyingPieces(), "Pieces"));
        MergeTest::MergeModel().ConfigSpreadsheet = config;
        borders->TopLeftScreen = {-4, 4};
        borders->BottomRightScreen = {4, -4};
        engine::Random::Of(engine::World::Current()).Seed(1);
        // The game clock stands still: the flying objects wait where they appear.
        world->GetTime().SetTimeScale(0);

        engine::GameObject* root = world->CreateObject("Root");
        app = root->AddComponent<testsupport::FakeAppRoot>();
        launcher = root->AddComponent<testsupport::FakeLevelLauncher>();
        launcher->levelID = "2_1";
        launcher->gameplayStarted = true;
        tools = root->AddComponent<JumpNotingDebugManager>();
        engine::GameObject* managers = world->CreateObject("DebugManagers");
        flying = managers->AddComponent<MRG_FlyingManager>();
        debug = managers->AddComponent<MRG_DebugManager>();
        Frames(1);
        Root::Reach<Root::Switches>().DebugMode(true);
        tools->Init();
        hub->OnContentLoaded("menu");

        // The board first: laying it out clears whatever flies.
        Lay({{"apple1", "apple1", ""}});
        Root::ROOT_LevelSettings settings = MergeTest::FeatherSettings("1", "1000");
        flying->Init(&settings);
        Frames(1);
    }

    void Press(const std::string& key) {
        engine::Input::Of(*world).Script().Key(key);
        Frames(2);
    }
    size_t Flying() const {
        size_t alive = 0;
        for (const auto& held : flying->FlyingObjects) alive += held.lock() != nullptr;
        return alive;
    }
    // What the four keys act on: the board's pieces, the flying objects and their switch, and
    // the levels played again.
    struct Seen {
        std::vector<std::string> board;
        size_t flying;
        bool flyingOn;
        std::vector<std::string> played;
        bool operator==(const Seen&) const = default;
        friend void PrintTo(const Seen& s, std::ostream* os) {
            *os << "board " << ::testing::PrintToString(s.board) << ", " << s.flying << " flying, "
                << (s.flyingOn ? "on" : "off") << ", played " << ::testing::PrintToString(s.played);
        }
    };
    Seen Now() const { return {Ids(), Flying(), flying->isFlyingEnabled, tools->jumps}; }

    testsupport::FakeAppRoot* app = nullptr;
    testsupport::FakeLevelLauncher* launcher = nullptr;
    JumpNotingDebugManager* tools = nullptr;
    MRG_FlyingManager* flying = nullptr;
    MRG_DebugManager* debug = nullptr;
};

TEST_F(MergeDebugKeys, EachKeyActsOnTheRunningMergeLevel) {
    debug->Init();
    ASSERT_EQ(Flying(), 1u);
    Press("Z");
    EXPECT_EQ(Flying(), 2u);  // a wave at once
    Press("R");
    // The running level again, through the debug tools' level jump.
    EXPECT_EQ(tools->jumps, std::vector<std::string>{"2_1"});
    launcher->gameplayStarted = false;
    Press("R");  // outside gameplay: nothing
    EXPECT_EQ(tools->jumps.size(), 1u);
    // The board is laid out again from the level's grid; without a level manager there is no
    // grid, so the cells stay empty.
    ASSERT_EQ(Ids(), std::vector<std::string>{"apple1 apple1 ."});
    Press("P");
    EXPECT_EQ(Ids(), std::vector<std::string>{". . ."});
    // The arrows are taken and do nothing.
    const Seen before = Now();
    Press("Left");
    Press("Right");
    EXPECT_EQ(Now(), before);
}

TEST_F(MergeDebugKeys, PressingXTwiceReturnsTheFlyingObjectsToTheirFirstState) {
    debug->Init();
    ASSERT_TRUE(flying->isFlyingEnabled);
    ASSERT_TRUE(flying->flyingRoutine.IsRunning());
    Press("X");
    EXPECT_FALSE(flying->isFlyingEnabled);
    EXPECT_FALSE(flying->flyingRoutine.IsRunning());
    Press("X");
    EXPECT_TRUE(flying->isFlyingEnabled);
    EXPECT_TRUE(flying->flyingRoutine.IsRunning());
}

TEST_F(MergeDebugKeys, WithAnotherMechanicCurrentOrOutsideDebugModeNoKeyActs) {
    debug->Init();
    struct Case {
        const char* name;
        Mechanics::MechanicsEnum mechanic;
        bool debugMode;
    };
    const Case cases[] = {{"the template mechanic current", Mechanics::MechanicsEnum::EXAMPLE, true},
                          {"no mechanic current", Mechanics::MechanicsEnum::NONE, true},
                          {"debug mode off", Mechanics::MechanicsEnum::MERGE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mechanics::MechanicsConnector::SetCurrentMechanic(c.mechanic);
        Root::Reach<Root::Switches>().DebugMode(c.debugMode);
        hub->OnContentLoaded("2_1");
        Frames(2);  // what the flying manager does of its own accord on a switch is done
        const Seen before = Now();
        for (const char* key : {"P", "R", "Z", "X", "Left", "Right"}) Press(key);
        EXPECT_EQ(Now(), before);
    }
    // Back in the merge level in debug mode the keys act again.
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::MERGE);
    Root::Reach<Root::Switches>().DebugMode(true);
    hub->OnContentLoaded("2_1");
    Press("X");
    EXPECT_FALSE(flying->isFlyingEnabled);
}

TEST_F(MergeDebugKeys, TheCoresOwnPIsKeptWithoutAnErrorAndOnePressRunsOneAction) {
    int coreP = 0;
    tools->AddDebugShortcut(DebugKey::P, [&coreP] { ++coreP; });
    engine::LogCapture log;
    debug->Init();
    debug->Init();  // a repeated Init
    // The overlap is known: a debug run's console shows no error for it.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(log.Contains("P key is already registered to another action!"));
    // The core's P and the merge keys after it, each once.
    std::vector<DebugKey> keys;
    for (const auto& entry : tools->debugShortcuts) keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<DebugKey>{DebugKey::P, DebugKey::R, DebugKey::Z, DebugKey::X, DebugKey::LeftArrow,
                                           DebugKey::RightArrow}));
    const std::vector<std::string> board = Ids();
    Press("P");
    EXPECT_EQ(coreP, 1);
    EXPECT_EQ(Ids(), board);  // the merge reset did not run
}

TEST_F(MergeDebugKeys, AManagerThatGoesGivesItsKeysBackAndTheNextOneTakesThemWithoutAReport) {
    debug->Init();
    world->Destroy(debug);
    Frames(1);
    EXPECT_TRUE(tools->debugShortcuts.empty());
    auto* next = world->CreateObject("NextDebugManagers")->AddComponent<MRG_DebugManager>();
    engine::LogCapture log;
    next->Init();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(tools->debugShortcuts.size(), 6u);
    Press("X");
    EXPECT_FALSE(flying->isFlyingEnabled);
}

// A merge level up to its gameplay, with the merge screens' horizontal HUD, a real
// objectives manager and the debug manager.
class MergeDebugCompletion : public merge_test::MergeLevelFixture {
protected:
    void SetUp() override {
        MergeLevelFixture::SetUp();
        world->Destroy(&objectives->GetGameObject());  // the real objectives manager reads the row
        engine::GameObject& base = levelManager->GetGameObject();
        base.AddComponent<MRG_EventManager>();
        manager = base.AddComponent<MRG_ObjectivesManager>();
        auto* ui = base.AddComponent<MRG_UIManager>();
        engine::GameObject* menuObject = world->CreateObject("IngameMenu", nullptr, true);
        world->CreateObject("HUD Horizontal", menuObject, true)->AddComponent<MRG_HUD>();
        world->CreateObject("HUD Vertical", menuObject, true)->AddComponent<MRG_HUD>();
        menu = menuObject->AddComponent<MRG_IngameMenu>();
        ui->_mrgIngameMenu.Reset(menu);
        debug = base.AddComponent<MRG_DebugManager>();
        sheets = MergeTest::UseObjectiveSheets("2_orchard", {MergeTest::LevelsRow("2_1", {"MERGE", "3*Any", "COLLECT", "Any"}),
                                                             MergeTest::LevelsRow("2_2", {"UNLOCK", "4*Any"})});
        world->Step(1.0f / 60.0f);
        menu->SetCurrentHUD(nullptr);
    }
    void TearDown() override {
        MergeTest::MergeModel() = {};
        MergeLevelFixture::TearDown();
    }

    std::unique_ptr<MergeTest::LevelsOnlyMainManager> sheets;
    MRG_ObjectivesManager* manager = nullptr;
    MRG_IngameMenu* menu = nullptr;
    MRG_DebugManager* debug = nullptr;
};

TEST_F(MergeDebugCompletion, BeforeGameplayIsPreparedTheManagersLoadFirstAndAgainItOnlyFinishesTheObjectives) {
    using Hook = void (MRG_DebugManager::*)();
    for (Hook hook : {&MRG_DebugManager::CompleteLevelEvent, &MRG_DebugManager::OnForceComplete,
                      &MRG_DebugManager::OnDebugFinish}) {
        levelManager->Clear();
        manager->Objectives.clear();
        menu->SetCurrentHUD(nullptr);
        levelManager->UpdateData(launcher->Session());
        ASSERT_FALSE(levelManager->MergeManagersLoaded);

        (debug->*hook)();
        EXPECT_TRUE(levelManager->MergeManagersLoaded);
        ASSERT_NE(menu->MRG_HudHorizontal(), nullptr);
        EXPECT_EQ(menu->MRG_CurrentHUD(), menu->MRG_HudHorizontal());
        ASSERT_EQ(manager->Objectives.size(), 2u);
        EXPECT_TRUE(levelManager->IsLevelCompleted());
        EXPECT_TRUE(manager->Objectives[1]->IsComplete());
        // It does not end the level.
        Advance(1.0f);
        EXPECT_TRUE(launcher->calls.empty());

        // Called again: the same objectives, finished again; nothing is loaded anew.
        const MRG_Objective* first = manager->Objectives[0].Get();
        menu->ShowHudVerticalLeft();
        (debug->*hook)();
        ASSERT_EQ(manager->Objectives.size(), 2u);
        EXPECT_EQ(manager->Objectives[0].Get(), first);
        EXPECT_EQ(menu->MRG_CurrentHUD(), menu->MRG_HudVertical());
        EXPECT_TRUE(levelManager->IsLevelCompleted());
    }
}

TEST_F(MergeDebugCompletion, GatheringAnUnlockedLevelsRewardsReadsThatLevelsObjectivesAlone) {
    // The running level's objectives, none of them reached.
    levelManager->UpdateData(launcher->Session());
    levelManager->PrepareGameplay();
    ASSERT_EQ(manager->Objectives.size(), 2u);
    core->score = 7;
    debug->GatherRewardsOnLevelDebugUnlock("2_2");
    EXPECT_EQ(core->starsReached, 3);
    Root::ROOT_LevelData* record = profile->GetLevelData("2_2");
    ASSERT_NE(record, nullptr);
    ASSERT_FALSE(record->stars.empty());
    EXPECT_GE(record->stars.front(), 0);  // the unlocked level's main objective counted reached
    EXPECT_EQ(earned, std::vector<std::string>{"7 LevelComplete/MergeReward_2_2"});
    // The running level keeps its own objectives, unreached.
    world->Step(1.0f / 60.0f);
    ASSERT_EQ(manager->Objectives.size(), 2u);
    EXPECT_FALSE(levelManager->IsLevelCompleted());
    EXPECT_EQ(manager->GetGameObject().GetComponents<MRG_Objective>().size(), 2u);
}

// A debug completion is recorded as a Medium play whatever the player chose; the next play
// is the player's again.
TEST_F(MergeDebugCompletion, ACompletedLevelCountsAsPlayedAtMediumUntilTheCoreIsCleared) {
    profile->SetCurrentDifficulty(Root::Difficulty::Hard);
    debug->GatherRewardsOnLevelDebugUnlock("2_2");
    EXPECT_EQ(core->CurrentDifficulty(), Root::Difficulty::Medium);
    Root::ROOT_LevelData* record = profile->GetLevelData("2_2");
    ASSERT_NE(record, nullptr);
    ASSERT_FALSE(record->stars.empty());
    EXPECT_EQ(record->stars.front(), static_cast<int>(Root::Difficulty::Medium));
    core->Clear();
    EXPECT_EQ(core->CurrentDifficulty(), Root::Difficulty::Hard);
}

TEST_F(MergeDebugCompletion, WithoutAnObjectivesManagerOneIsLentForTheRewardsAndGoesAgain) {
    world->Destroy(manager);
    world->Step(1.0f / 60.0f);
    debug->GatherRewardsOnLevelDebugUnlock("2_2");
    Root::ROOT_LevelData* record = profile->GetLevelData("2_2");
    ASSERT_NE(record, nullptr);
    ASSERT_FALSE(record->stars.empty());
    EXPECT_GE(record->stars.front(), 0);
    world->Step(1.0f / 60.0f);
    EXPECT_EQ(Root::Reach<MRG_ObjectivesManager>(), nullptr);
    EXPECT_TRUE(debug->GetGameObject().GetComponents<MRG_Objective>().empty());
}

}  // namespace
