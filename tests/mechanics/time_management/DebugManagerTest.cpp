#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "framework/IPlayerProfile.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "mechanics/gameplay/BaseGameplayCore.h"
#include "mechanics/gameplay/ROOT_Objective.h"
#include "mechanics/time_management/shell/TM_DebugManager.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"
#include "minigames/ROOT_Minigame.h"
#include "progress/ProgressFixture.h"
#include "progress/ROOT_LevelData.h"
#include "story/TimelineEventACT.h"
#include "story/TimelineEventDESPAWN.h"
#include "support/NotingMechanicProfile.h"
#include "support/FakeLevelManager.h"

namespace {

using TimeManagement::TM_DebugManager;

// A main gameplay that keeps the score it is raised to.
class ScoreCore : public Mechanics::BaseGameplayCore {
public:
    void AddScore(int value, engine::GameObject*, bool, bool) override { score += value; }
    // Notes the requested score without changing the real one, so each call shows up as its own
    // entry.
    void AdjustScore(int newScore) override { adjustedTo.push_back(newScore); }
    std::vector<int> adjustedTo;
};

// A minigame nested in the level: remembers how it was finished.
class NestedGame : public Root::ROOT_Minigame {
public:
    // Only notes the call, so the same game can be finished several times and each finish be
    // counted.
    void OnMinigameFinish(bool wasInterrupted) override { finishes.push_back(wasInterrupted); }
    std::vector<bool> finishes;
};

// A side objective that notes how it was completed and whether the tools were running then.
class NotingObjective : public Root::ROOT_Objective {
public:
    void Complete(bool won) override {
        completions.push_back(won);
        // Read during the call, because the tools switch the flag off again before the test could
        // look.
        fromDebug = Root::Reach<Root::Switches>().runMethodFromDebug;
    }
    std::vector<bool> completions;
    bool fromDebug = false;
};

// The running level as the tools see it: its id, main gameplay and current gameplay.
class RunningLevel : public testsupport::FakeLevelManager {
public:
    std::string LevelID() const override { return levelId; }
    Mechanics::BaseGameplayCore* MainGameplay() const override { return main; }
    Root::ROOT_Minigame* CurrGameplay() const override { return current; }
    std::string levelId = "1_2";
    Mechanics::BaseGameplayCore* main = nullptr;
    Root::ROOT_Minigame* current = nullptr;
};

class TmDebugManagerTest : public progress_test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        UseKitchenLevels(3);
        profile_ = StartProfile();
        // The log is static and may still hold warnings from an earlier test.
        Root::ROOT_DebugManager::warningLog().clear();
        tools_ = world->CreateObject("TM_DebugManager")->AddComponent<TM_DebugManager>();
        core_ = world->CreateObject("Core")->AddComponent<ScoreCore>();
        // The three star thresholds; completing the level raises the score to the third, 300.
        core_->SetMinigameTimeTresholds(100, 200, 300);
        // Main and current are the same core by default, which stands for plain gameplay. A test
        // sets current to another game to nest a minigame.
        level_.main = core_;
        level_.current = core_;
    }
    void TearDown() override {
        // The model outlives the test while level_ is a member of the fixture, so the pointer has
        // to be withdrawn before the fixture is destroyed.
        Model()->LevelManager.Set(nullptr, nullptr);
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        // The switch is global; reset here, a test that stops halfway cannot leave it on for the
        // next.
        Root::Reach<Root::Switches>().runMethodFromDebug = false;
        Root::ROOT_DebugManager::warningLog().clear();
        ProgressFixture::TearDown();
    }
    static Mechanics::MechanicsModel* Model() {
        return Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    }
    // The model gets the address of level_, so later changes to its main or current gameplay are
    // seen without calling this again.
    void RunLevel() { Model()->LevelManager.Set(&level_, nullptr); }
    NotingObjective* GiveObjective() {
        auto* objective = world->CreateObject("Objective")->AddComponent<NotingObjective>();
        core_->currentSideObjective = objective;
        return objective;
    }
    Root::TimelineEventACT* Act(const std::string& actor, bool finished, bool despawn = false) {
        engine::GameObject* object = world->CreateObject("Script");
        Root::TimelineEventACT* act = despawn ? object->AddComponent<Root::TimelineEventDESPAWN>() : object->AddComponent<Root::TimelineEventACT>();
        // The qualified name calls the ACT version of Init for a DESPAWN event too, so both kinds
        // are filled in the same way.
        act->TimelineEventACT::Init(actor, {}, "", {}, 0, {}, "", "");
        // Set after Init, so the test's value is the one that stays.
        act->Finished = finished;
        return act;
    }

    std::shared_ptr<Root::ROOT_PlayerProfile> profile_;
    TM_DebugManager* tools_ = nullptr;
    ScoreCore* core_ = nullptr;
    RunningLevel level_;
};

TEST_F(TmDebugManagerTest, RegistersAsTheMechanicsDebugManager) {
    // SetUp only created the component, so the registration is the component's own doing.
    EXPECT_EQ(Model()->DebugManager.Get(), tools_);
}

TEST_F(TmDebugManagerTest, CompletingWinsTheObjectiveUnlocksTheLevelAndRaisesTheScoreToTheCurrentGameplaysThirdStar) {
    auto* nested = world->CreateObject("Nested")->AddComponent<NestedGame>();
    // Thresholds different from the core's 100, 200 and 300 show whose third star was used.
    nested->SetMinigameTimeTresholds(5, 6, 7);
    struct Case {
        const char* name;
        Root::ROOT_Minigame* current;
        int adjustedTo;
    };
    // The score always goes to the main core, but the amount comes from the current gameplay: 300
    // when that is the core itself, 7 while the nested game runs.
    const Case cases[] = {{"plain gameplay", core_, 300}, {"a nested minigame runs", nested, 7}};
    for (const Case& c : cases) {
        core_->adjustedTo.clear();
        level_.current = c.current;
        Root::ROOT_LevelData* data = profile_->GetLevelData("1_2");
        ASSERT_NE(data, nullptr);
        // The case before has unlocked the level, so it is locked again to make each case prove
        // its own unlocking.
        data->unlocked = false;
        data->unlockAnimationPlayed = false;
        NotingObjective* objective = GiveObjective();
        RunLevel();
        tools_->CompleteLevelEvent();
        EXPECT_EQ(objective->completions, std::vector<bool>{true}) << c.name;
        // Seen as on inside Complete and, on the next line, as off again: the flag covers only the
        // tools' own work.
        EXPECT_TRUE(objective->fromDebug) << c.name;
        EXPECT_FALSE(Root::Reach<Root::Switches>().runMethodFromDebug) << c.name;
        EXPECT_TRUE(data->unlocked) << c.name;
        EXPECT_TRUE(data->unlockAnimationPlayed) << c.name;
        EXPECT_EQ(core_->adjustedTo, std::vector<int>{c.adjustedTo}) << c.name;
        // Another level's record stays as it was.
        EXPECT_FALSE(profile_->GetLevelData("1_3")->unlocked) << c.name;
    }
}

TEST_F(TmDebugManagerTest, CompletingWithoutASideObjectiveStillUnlocksAndScores) {
    RunLevel();
    // No GiveObjective call came before this, so the steps after the objective must not depend on
    // there being one.
    tools_->CompleteLevelEvent();
    EXPECT_TRUE(profile_->GetLevelData("1_2")->unlocked);
    EXPECT_EQ(core_->adjustedTo, std::vector<int>{300});
    EXPECT_FALSE(Root::Reach<Root::Switches>().runMethodFromDebug);
}

TEST_F(TmDebugManagerTest, ForceCompletingInterruptsTheMainGameplayAndTurnsItsEffectsOff) {
    // The real core is needed here, since the effects switch belongs to it and ScoreCore has none.
    auto* core = world->CreateObject("TM_GameplayCore")->AddComponent<TimeManagement::TM_GameplayCore>();
    level_.main = core;
    level_.current = core;
    RunLevel();
    ASSERT_TRUE(core->_useVFX);
    tools_->OnForceComplete();
    EXPECT_TRUE(core->Interrupted());
    EXPECT_FALSE(core->_useVFX);
    // Another mechanic's kind of core is interrupted too; it has no effects switch.
    level_.main = core_;
    tools_->OnForceComplete();
    EXPECT_TRUE(core_->Interrupted());
}

TEST_F(TmDebugManagerTest, ReloadingClosesANestedMinigameAsInterruptedAndLeavesThePlainGameplayAlone) {
    auto* nested = world->CreateObject("Nested")->AddComponent<NestedGame>();
    RunLevel();
    // Current is the main gameplay itself, so there is nothing nested to close and the reload must
    // not interrupt it.
    level_.current = core_;
    tools_->OnReload();
    EXPECT_FALSE(core_->Interrupted());
    level_.current = nested;
    tools_->OnReload();
    tools_->OnReload();  // twice: each reload closes what runs
    EXPECT_EQ(nested->finishes, (std::vector<bool>{true, true}));
}

TEST_F(TmDebugManagerTest, WithoutARunningLevelEveryHookDoesNothing) {
    NotingObjective* objective = GiveObjective();
    auto* nested = world->CreateObject("Nested")->AddComponent<NestedGame>();
    // Level, objective and nested game are all there to be acted on; only the RunLevel call is
    // left out, so the tools cannot reach them.
    level_.current = nested;
    // Sits where a lent objective would be. Settling rewards removes such a one when a level runs,
    // but without a level it has to stay.
    auto* lent = tools_->gameObject()->AddComponent<Root::ROOT_Objective>();
    tools_->CompleteLevelEvent();
    tools_->GetBonuses();
    tools_->UnlockLevel();
    tools_->OnForceComplete();
    tools_->OnRewind();
    tools_->OnReload();
    tools_->OnDebugFinish();
    tools_->GatherRewardsOnLevelDebugUnlock("1_2");
    EXPECT_TRUE(objective->completions.empty());
    EXPECT_FALSE(profile_->GetLevelData("1_2")->unlocked);
    EXPECT_TRUE(core_->adjustedTo.empty());
    EXPECT_FALSE(core_->Interrupted());
    EXPECT_TRUE(nested->finishes.empty());
    EXPECT_FALSE(Root::Reach<Root::Switches>().runMethodFromDebug);
    EXPECT_EQ(tools_->gameObject()->GetComponent<Root::ROOT_Objective>(), lent);
}

TEST_F(TmDebugManagerTest, SettlingALevelCompletedByTheToolsHandsItsScoreToTheProfileAndDropsTheLentObjective) {
    auto profile = std::make_shared<testsupport::NotingMechanicProfile>();
    // Replaces the model's profile with one that notes the level ids it is asked to settle. The
    // model keeps it beyond the test, which is why it is let go at the end.
    Model()->PlayerProfile = profile;
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    auto* core = world->CreateObject("TM_GameplayCore")->AddComponent<TimeManagement::TM_GameplayCore>();
    level_.main = core;
    RunLevel();
    // The core lends a level without an objective one, on the debug manager's object.
    tools_->GatherRewardsOnLevelDebugUnlock("1_3");
    EXPECT_EQ(profile->handled, std::vector<std::string>{"1_3"});
    // The lent objective is gone again once the score is handed over, so the tools' object carries
    // nothing into the next level.
    EXPECT_EQ(tools_->gameObject()->GetComponent<Root::ROOT_Objective>(), nullptr);
    // Settling again finds nothing lent and hands the score over again.
    tools_->GatherRewardsOnLevelDebugUnlock("1_3");
    // The profile is called each time; settling a level twice is not filtered out here.
    EXPECT_EQ(profile->handled.size(), 2u);
    Model()->PlayerProfile.reset();
}

TEST_F(TmDebugManagerTest, ALevelWithoutAMainGameplayIsLeftAlone) {
    level_.main = nullptr;
    RunLevel();
    // The level id is known, yet without a main gameplay even the unlocking is skipped.
    tools_->CompleteLevelEvent();
    tools_->OnForceComplete();
    EXPECT_FALSE(profile_->GetLevelData("1_2")->unlocked);
    EXPECT_TRUE(core_->adjustedTo.empty());
}

TEST_F(TmDebugManagerTest, TwoUnfinishedActsOnOneActorAreReported) {
    Root::TimelineEventACT* walk = Act("mia", false);
    struct Case {
        const char* name;
        Root::TimelineEvent* te;
        std::vector<Root::TimelineEvent*> others;
        bool warned;
    };
    // A warning needs another event that is unfinished and on the same actor. The check is not
    // symmetric: a walk off among the others counts, but when the event being checked is itself a
    // walk off, nothing is reported.
    const std::vector<Case> cases = {
        {"same actor, running", walk, {Act("tom", false), Act("mia", false)}, true},
        {"same actor, a walk off", walk, {Act("mia", false, true)}, true},
        {"same actor, finished", walk, {Act("mia", true)}, false},
        {"other actor", walk, {Act("tom", false)}, false},
        {"only itself", walk, {walk}, false},
        {"nothing else", walk, {}, false},
        {"a walk off is not checked", Act("mia", false, true), {Act("mia", false)}, false},
        {"no event", nullptr, {Act("mia", false)}, false},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the count below belongs to this call alone.
        Root::ROOT_DebugManager::warningLog().clear();
        tools_->CheckConcurentTimelineEvents(c.te, c.others);
        const auto& warnings = Root::ROOT_DebugManager::warningLog();
        // Stops the test on a wrong count, as the checks below read the first entry. In the first
        // case "tom" adds nothing and "mia" gives exactly one warning.
        ASSERT_EQ(warnings.size(), c.warned ? 1u : 0u) << c.name;
        if (c.warned) {
            EXPECT_NE(warnings[0].find("Concurent ACT event on the same actor"), std::string::npos) << warnings[0];
            EXPECT_NE(warnings[0].find("\"mia\""), std::string::npos) << warnings[0];
        }
    }
}

}  // namespace
