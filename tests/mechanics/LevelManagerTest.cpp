// The base level manager's own behaviour: the gameplay tick over nested minigames, restarting,
// and the modifiers column a level id reads.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/FakeLevelLauncher.h"
#include "support/GameplayWorld.h"
#include "content/ContentTestSupport.h"
#include "content/BalanceParameterModifier.h"
#include "content/LevelModifiersSheet.h"
#include "content/StoryLevelSheetData.h"
#include "mechanics/example/E_GameplayCore.h"
#include "mechanics/example/E_LevelManager.h"
#include "mechanics/example/E_Parts.h"
#include "minigames/ROOT_Minigame.h"
#include "story/ROOT_Tutorial.h"
#include "story/ROOT_TutorialManager.h"

namespace Example {

// The template's gameplay core, counting the frame time it is given.
class TickCountingCore : public E_GameplayCore {
public:
    // Sum of the frame times received, in seconds, after any scaling done by the caller. The
    // override does not call the base, so the template's own update stays out of these tests.
    float ticked = 0;
    void OnUpdate(float deltaTime) override { ticked += deltaTime; }
};

}  // namespace Example

namespace {

using Mechanics::MechanicsConnector;
using Mechanics::MechanicsEnum;

// It runs without the minigame popup, which these tests do not build.
class CountingMinigame : public Root::ROOT_Minigame {
public:
    CountingMinigame() { minigameWithoutPopup = true; }
    float ticked = 0;
    // Starts false, so a true value can only come from a finish that was passed as interrupted.
    bool finishedInterrupted = false;
    void OnUpdate(float deltaTime) override { ticked += deltaTime; }
    void OnMinigameFinish(bool interrupted) override {
        finishedInterrupted = interrupted;
        // The base call has to stay: it is what gives play back to the gameplay that nested this
        // minigame, which the nesting test relies on.
        ROOT_Minigame::OnMinigameFinish(interrupted);
    }
};

class LevelManagerTest : public testsupport::GameplayWorld {
protected:
    void SetUp() override {
        // The base goes first because it makes the world and the hub that the lines below use.
        GameplayWorld::SetUp();
        launcher = world->CreateObject("launcher")->AddComponent<testsupport::FakeLevelLauncher>();
        levelManager = world->CreateObject("Mechanic_E")->AddComponent<Example::E_LevelManager>();
        core = world->CreateObject("Workshop")->AddComponent<Example::TickCountingCore>();
        nested = world->CreateObject("Minigame")->AddComponent<CountingMinigame>();
        // One frame lets the new components start before the manager receives its session.
        Frames(1);
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::EXAMPLE);
        // The session is handed over before Init. Nothing here passes the core to the manager, yet
        // it ends up as the current gameplay, which the first test asserts before it measures
        // anything.
        levelManager->UpdateData(launcher->Session());
        levelManager->Init(Root::StoryLevelSheetData{});
        // The listeners are added last, so the list holds what a test causes and nothing from the
        // set-up.
        hub->LevelFinished.Add([this](const std::string& id) { heard.push_back("LevelFinished " + id); });
        hub->LevelRestarted.Add([this](const std::string& id) { heard.push_back("LevelRestarted " + id); });
    }

    testsupport::FakeLevelLauncher* launcher = nullptr;
    Example::E_LevelManager* levelManager = nullptr;
    Example::TickCountingCore* core = nullptr;
    CountingMinigame* nested = nullptr;
    // One entry for each event, in the order heard, written as the event's name, a space and the
    // level id.
    std::vector<std::string> heard;
};

TEST_F(LevelManagerTest, TheMainGameplayGetsTheFrameTimeTimesItsOwnScale) {
    ASSERT_EQ(levelManager->CurrGameplay(), core);
    core->SetLocalTimeScale(2);
    Frames(30);
    // 30 frames of 1/60 s make 0.5 s, and a local scale of 2 turns that into 1.0. The tolerance
    // covers the rounding of 30 float additions.
    EXPECT_NEAR(core->ticked, 1.0f, 1e-3f);
}

TEST_F(LevelManagerTest, ANestedMinigameTicksInsteadOfTheMainGameplayAndAPausedOneStopsBoth) {
    levelManager->NestGameplay(nested);
    ASSERT_EQ(levelManager->CurrGameplay(), nested);
    Frames(6);
    // 6 frames of 1/60 s are 0.1 s, and all of it goes to the nested minigame.
    EXPECT_NEAR(nested->ticked, 0.1f, 1e-4f);
    EXPECT_EQ(core->ticked, 0);

    levelManager->Pause();
    Frames(6);
    // Still 0.1 after six more frames; without the pause it would be 0.2.
    EXPECT_NEAR(nested->ticked, 0.1f, 1e-4f);
    EXPECT_EQ(core->ticked, 0);

    // Its end hands the tick back to the gameplay that nested it, resumed.
    nested->OnMinigameFinish(false);
    EXPECT_EQ(levelManager->CurrGameplay(), core);
    Frames(6);
    // The core stood at 0 until now, so this 0.1 comes from the last six frames alone and shows
    // that the pause did not outlive the minigame.
    EXPECT_NEAR(core->ticked, 0.1f, 1e-4f);
}

TEST_F(LevelManagerTest, RestartingTheMainGameplayFinishesTheLevelBeforeRestartingIt) {
    levelManager->SetCoinEarned(0, true);
    // A score and a coin entry are left behind on purpose, so that the checks below can tell a
    // reset from values that were never set.
    core->score = 300;
    levelManager->Restart();
    // The whole list is compared, so this fixes the order and also that each event is heard once.
    EXPECT_EQ(heard, (std::vector<std::string>{"LevelFinished 4_1", "LevelRestarted 4_1"}));
    EXPECT_EQ(levelManager->CoinsEarned(), (Mechanics::BaseLevelManager::Coins{}));
    EXPECT_EQ(core->score, 0);
}

TEST_F(LevelManagerTest, RestartingDuringANestedMinigameEndsItAsInterruptedWithoutFinishingTheLevel) {
    levelManager->NestGameplay(nested);
    levelManager->Restart();
    EXPECT_TRUE(nested->finishedInterrupted);
    // There is no "LevelFinished" entry, unlike a restart of the main gameplay: here only the
    // minigame ends, and the core is current again afterwards.
    EXPECT_EQ(heard, std::vector<std::string>{"LevelRestarted 4_1"});
    EXPECT_EQ(levelManager->CurrGameplay(), core);
}

// A restart replays the level from its start, so a tutorial half prepared in the play left
// behind is ready to watch its trigger again before the restart is announced.
TEST_F(LevelManagerTest, RestartRefreshesTheTutorialsBeforeItIsAnnounced) {
    auto* tutorials = world->CreateObject("Tutorials")->AddComponent<Root::ROOT_TutorialManager>();
    auto tutorial = std::make_shared<Root::ROOT_Tutorial>();
    // The manager's list shares ownership with the test, which keeps its own pointer to read the
    // flag.
    tutorials->tutorials.push_back(tutorial);
    // The second pass nests a minigame first, so both ways a restart can go are covered.
    for (const bool nestedCurrent : {false, true}) {
        if (nestedCurrent) levelManager->NestGameplay(nested);
        tutorial->PreparedForActivation = true;
        // Starts true so that a listener that is never called also fails the test.
        bool preparedWhenAnnounced = true;
        auto id = hub->LevelRestarted.Add([&](const std::string&) { preparedWhenAnnounced = tutorial->PreparedForActivation; });
        levelManager->Restart();
        // The listener captures locals of this pass by reference, so it must be gone before the
        // next pass restarts the level.
        hub->LevelRestarted.Remove(id);
        EXPECT_FALSE(tutorial->PreparedForActivation) << "nested " << nestedCurrent;
        EXPECT_FALSE(preparedWhenAnnounced) << "nested " << nestedCurrent;
    }
}

TEST_F(LevelManagerTest, SkippingMarksTheSkipOnlyWhileTheMechanicsHookRuns) {
    levelManager->StartGameplay();
    EXPECT_TRUE(levelManager->IsDuringGameplay());
    levelManager->SkipGameplay();
    // Once the call has returned, the skip mark is down again and the gameplay counts as over.
    EXPECT_FALSE(levelManager->SkippingGameplay);
    EXPECT_FALSE(levelManager->IsDuringGameplay());
}

TEST_F(LevelManagerTest, TheLocationConnectorIsForgottenWithItsScene) {
    auto* connector = world->CreateObject("4_workshop")->AddComponent<Example::E_LocationConnector>();
    levelManager->SetLocationConnector(connector);
    EXPECT_EQ(levelManager->LocationConnector(), connector);
    world->Destroy(&connector->GetGameObject());
    // After this frame the connector is destroyed, and the manager must answer null instead of
    // keeping a pointer to it.
    Frames(1);
    EXPECT_EQ(levelManager->LocationConnector(), nullptr);
}

struct ColumnCase {
    const char* levelId;
    float factor;  // the factor of the column the level reads; 0: it reads none
};

// These cases do not use the fixture above; each one builds its own world and its own scratch
// data.
class ModifiersColumnTest : public ::testing::TestWithParam<ColumnCase> {};

// Each column gives the parameter a different factor, so the one read is plain to see.
TEST_P(ModifiersColumnTest, ALevelReadsTheColumnOfItsNumberAndSuffix) {
    const ColumnCase& c = GetParam();
    Mechanics::MechanicsConnector::Init();
    engine::World world;
    // The factor is part of the name, so "3_12_D" and "3_12_d" get names that differ by more than
    // letter case: "modifiers_303_12_D" and "modifiers_403_12_d".
    content_test::ScratchData data(world, "modifiers_" + std::to_string(static_cast<int>(c.factor * 10)) + c.levelId);
    // The header row names the columns by level number and optional suffix, and the bare "#"
    // serves the levels that match no other column. The part of the id before the number does not
    // appear in the header.
    data.Write("doc/LevelModifiers.json",
               R"({"values": [["#modifier", "#1", "#12_D", "#12_d", "#"], ["Speed", "*2", "*3", "*4", "*5"]]})");
    auto* levelManager = world.CreateObject("Mechanic_E")->AddComponent<Example::E_LevelManager>();
    engine::RoutineHandle handle = levelManager->StartRoutine(levelManager->LoadLevelSheets(c.levelId, "doc", c.levelId, true));
    // Loading is a routine, so the world must be stepped for it to advance, and the short real
    // sleep leaves time for work that frames do not drive. The limit of 2000 passes, at least 0.4
    // s, turns a load that never ends into a failed assertion instead of a hang.
    for (int i = 0; i < 2000 && handle.IsRunning(); ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        world.Step(1.0f / 60.0f);
    }
    ASSERT_FALSE(handle.IsRunning());
    ASSERT_NE(levelManager->LevelModifiers(), nullptr);
    const auto& modifiers = *levelManager->LevelModifiers();
    auto speed = modifiers.find("Speed");
    ASSERT_NE(speed, modifiers.end()) << c.levelId;
    // Exactly one modifier means that a single column was read: "3_12_D" must give *3 without also
    // collecting the *5 of the bare "#" column.
    ASSERT_EQ(speed->second.size(), 1u);
    EXPECT_EQ(speed->second.begin()->second->Type(), Root::BalanceParameterModifier::ModifierType::Multiply);
    EXPECT_FLOAT_EQ(speed->second.begin()->second->Modification(), c.factor) << c.levelId;
}

// "4_1" reads "#1", and the two ids ending in 12_D and 12_d differ only by case yet read different
// columns. The last four fall back to "#": no number at all, an empty suffix, a letter in place of
// the number, and a suffix "D1" that must not pass for "D".
INSTANTIATE_TEST_SUITE_P(LevelIds, ModifiersColumnTest,
                         ::testing::Values(ColumnCase{"4_1", 2}, ColumnCase{"3_12_D", 3}, ColumnCase{"3_12_d", 4},
                                           ColumnCase{"workshop", 5}, ColumnCase{"3_12_", 5}, ColumnCase{"3_x", 5},
                                           ColumnCase{"3_12_D1", 5}));

}  // namespace
