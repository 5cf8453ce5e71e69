// A completed level's earned-coin flags: set where each reward first pays, carried by the hub's
// LevelComplete, and counted by the achievements that read them.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Difficulty.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "framework/TM_LevelData.h"
#include "mechanics/gameplay/BaseGameplayCore.h"
#include "mechanics/gameplay/ROOT_Objective.h"
#include "mechanics/time_management/guidance/achievements/AchievementCrittersOnAllLevels.h"
#include "mechanics/time_management/guidance/achievements/AchievementEarnDiamonds.h"
#include "mechanics/time_management/guidance/achievements/AchievementUniqueSideObjectives.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_PlayerProfile.h"
#include "progress/CurrencyFixture.h"
#include "progress/ROOT_LevelData.h"

namespace {

using Mechanics::MechanicsConnector;
using Mechanics::MechanicsEnum;
using Root::Difficulty;
using Coins = std::array<bool, 5>;

// Lets a test dictate what the play's core reports: the critter answer comes from a plain flag,
// and both score calls do nothing, so no score arithmetic can influence which coins are earned.
class FakeCore : public Mechanics::BaseGameplayCore {
public:
    bool critter = false;
    bool CritterFound() const override { return critter; }
    void AddScore(int, engine::GameObject*, bool, bool) override {}
    void AdjustScore(int) override {}
};

// The mechanic's level manager with the play's main gameplay handed in.
class PlayedLevel : public TimeManagement::TM_LevelManager {
public:
    // Null until SetUp assigns it, which happens before the level is registered with the
    // mechanic's model.
    FakeCore* core = nullptr;
    Mechanics::BaseGameplayCore* MainGameplay() const override { return core; }
};

// The inputs of one scored play. Complete copies them into the profile, the core and the objective
// before scoring.
struct Play {
    Difficulty difficulty;
    int stars;
    bool critter;
    bool objectiveWon;
};

class EarnedCoinsTest : public progress_test::CurrencyFixture {
protected:
    void SetUp() override {
        CurrencyFixture::SetUp();
        UseLevels({{"1_1", "1", "episode_1", "1_cafe"}}, {{"1_cafe", "TM", "cafe_gameplay"}});
        UseSheets(0, {{"1_1", "1", "3", "5", "8"}});
        profile = StartProfile();
        resources->Init();
        engine::GameObject* mechanic = world->CreateObject("Mechanic_TM");
        core = mechanic->AddComponent<FakeCore>();
        objective = world->CreateObject("Objective")->AddComponent<Root::ROOT_Objective>();
        level = mechanic->AddComponent<PlayedLevel>();
        level->core = core;
        Model().LevelManager.Set(level, level);
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::TIME_MANAGEMENT);
    }
    void TearDown() override {
        // The registration is reached through static calls rather than through the fixture, so it
        // is undone here, before the base teardown, and no later test finds this test's level in
        // the model.
        Model().LevelManager.Set(nullptr, nullptr);
        MechanicsConnector::SetCurrentMechanic(MechanicsEnum::NONE);
        CurrencyFixture::TearDown();
    }
    static Mechanics::MechanicsModel& Model() { return *MechanicsConnector::GetMechanicsModel(MechanicsEnum::TIME_MANAGEMENT); }

    // Scores the play as the level's completion does.
    Coins Complete(const Play& play) {
        profile->SetCurrentDifficulty(play.difficulty);
        core->starsReached = play.stars;
        core->critter = play.critter;
        // The same objective serves each play, so it is cleared first; otherwise a win from an
        // earlier play would still stand when objectiveWon is false.
        objective->Clear();
        if (play.objectiveWon) objective->Complete(true);
        core->currentSideObjective.Reset(objective);
        // Scoring has to come after the inputs above are in place and before the flags are read.
        // What it pays depends on what earlier calls stored: Easy with two stars, critter and
        // crown, followed by Hard with three stars, critter and crown, yields only the third
        // star's flag.
        tmProfile.HandleScore("1_1");
        return level->CoinsEarned();
    }

    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    // The raw pointers refer to components created on the world's objects; the fixture does not
    // delete them.
    FakeCore* core = nullptr;
    Root::ROOT_Objective* objective = nullptr;
    PlayedLevel* level = nullptr;
    TimeManagement::TM_PlayerProfile tmProfile;
};

TEST_F(EarnedCoinsTest, EachRewardSetsItsFlagWhenItFirstPays) {
    struct Case {
        const char* name;
        std::vector<Play> before;
        Play play;
        Coins coins;  // stars 1..3, critter, crown
    };
    // An empty coins initialiser gives five false flags, meaning that the play earns nothing new.
    const std::vector<Case> cases = {
        {"first play, two stars", {}, {Difficulty::Easy, 2, false, false}, {true, true, false, false, false}},
        {"everything at once", {}, {Difficulty::Medium, 3, true, true}, {true, true, true, true, true}},
        {"a harder replay adds only the third star", {{Difficulty::Easy, 2, true, true}}, {Difficulty::Hard, 3, true, true},
         {false, false, true, false, false}},
        {"an easier replay pays nothing", {{Difficulty::Hard, 3, true, true}}, {Difficulty::Easy, 3, true, true}, {}},
        // The crown raised to a harder difficulty is stored, but it pays only the first time.
        {"the crown again on a harder difficulty", {{Difficulty::Easy, 0, false, true}}, {Difficulty::Hard, 0, false, true}, {}},
        {"a failed play", {}, {Difficulty::Medium, 0, false, false}, {}},
    };
    for (const Case& c : cases) {
        // All cases share one profile and one level, so the stored results are wiped before each
        // case. Without this, the first case's two stars would already be held when "everything at
        // once" runs, and their flags would stay down.
        SCOPED_TRACE(c.name);
        *profile->GetLevelData("1_1") = Root::ROOT_LevelData{};
        // The critter record is kept by the mechanic's own profile, so it needs its own reset; at
        // -1 a found critter pays again.
        tmProfile.GetLevelData("1_1")->critter = -1;
        // Earlier plays only build up stored progress. Their returned flags are dropped, because
        // the expectation covers the last play alone.
        for (const Play& earlier : c.before) Complete(earlier);
        EXPECT_EQ(Complete(c.play), c.coins);
    }
}

TEST_F(EarnedCoinsTest, TheCompletedLevelsFlagsReachTheAchievementsThatReadThem) {
    auto* holder = world->CreateObject("Achievements");
    // Taking the pointer as auto* keeps the concrete achievement type in the result. Title and
    // stages are filled in before Init runs.
    auto make = [&](auto* a, const char* title) {
        a->title = title;
        a->stages = {{"", 100}};
        a->Init();
        return a;
    };
    auto* diamonds = make(holder->AddComponent<TimeManagement::AchievementEarnDiamonds>(), "dia");
    auto* critters = make(holder->AddComponent<TimeManagement::AchievementCrittersOnAllLevels>(), "crit");
    auto* crowns = make(holder->AddComponent<TimeManagement::AchievementUniqueSideObjectives>(), "crown");
    std::vector<std::vector<bool>> carried;
    // The handler holds a reference to the local list, so the event must not be raised after this
    // test body ends.
    hub->LevelComplete.Add([&](const std::string&, bool, const std::vector<bool>& coins) { carried.push_back(coins); });

    Complete({Difficulty::Medium, 2, true, true});
    // Complete only scores; this call then hands over the level's result, and one LevelComplete is
    // expected per completion.
    profile->RecordLevelResult("1_1", level->Result(false));
    ASSERT_EQ(carried.size(), 1u);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(carried[0], (std::vector<bool>{true, true, false, true, true}));
    // Two stars, the critter and the crown make four set flags, and each counts here. The other
    // two achievements each count one flag from the same event.
    EXPECT_EQ(diamonds->Count(), 4);
    EXPECT_EQ(critters->Count(), 1);
    EXPECT_EQ(crowns->Count(), 1);

    // Replayed with nothing new, the flags are down again.
    Complete({Difficulty::Medium, 2, true, true});
    profile->RecordLevelResult("1_1", level->Result(false));
    ASSERT_EQ(carried.size(), 2u);
    // The event still arrives on a replay, but with five lowered flags, so the diamond count stays
    // at 4 instead of reaching 8.
    EXPECT_EQ(carried[1], (std::vector<bool>(5, false)));
    EXPECT_EQ(diamonds->Count(), 4);
}

}  // namespace
