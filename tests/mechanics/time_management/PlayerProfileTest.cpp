// Completing a time-management level: stars, critter and side-objective crown stored at the
// difficulty they were won at, premium currency paid the first time each is won, and the
// rewards the summary shows.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Difficulty.h"
#include "core/Reach.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "framework/TM_LevelData.h"
#include "mechanics/gameplay/BaseGameplayCore.h"
#include "mechanics/gameplay/ROOT_Objective.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_PlayerProfile.h"
#include "progress/CurrencyFixture.h"
#include "progress/LevelData.h"
#include "progress/LevelRewardData.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_Slot.h"
#include "support/FakeLevelLauncher.h"
#include "support/FakeLevelManager.h"
#include "mechanics/time_management/shell/TM_Timeline.h"
#include "ui/ROOT_COMMON_PaymentPopup.h"

namespace {

using Mechanics::MechanicsConnector;
using Mechanics::MechanicsEnum;
using Root::Difficulty;
using TimeManagement::TM_LevelData;
using TimeManagement::TM_LevelManager;
using TimeManagement::TM_PlayerProfile;

// The level's main gameplay as the profile reads it: stars, difficulty, objective, critter.
class FakeCore : public Mechanics::BaseGameplayCore {
public:
    // Set by a test to stand for this run's result; the code under test sees it through
    // CritterFound. Scores are ignored below because the tests set starsReached directly.
    bool critter = false;
    bool CritterFound() const override { return critter; }
    void AddScore(int, engine::GameObject*, bool, bool) override {}
    void AdjustScore(int) override {}
};

class FakeTmLevelManager : public testsupport::FakeLevelManager {
public:
    // Not owned. The fixture points it at its FakeCore, which belongs to the world.
    Mechanics::BaseGameplayCore* core = nullptr;
    Mechanics::BaseGameplayCore* MainGameplay() const override { return core; }
};

struct Play {
    Difficulty difficulty;
    int stars;
    bool critter;
    bool objectiveWon;
};

class PlayerProfileTest : public progress_test::CurrencyFixture {
protected:
    void SetUp() override {
        CurrencyFixture::SetUp();
        // "4_1" belongs to a chapter of another mechanic, which gives the tests a level whose
        // record is not a time-management one. "9_9" is left out on purpose and serves as the
        // unknown level.
        UseLevels({{"1_1", "1", "episode_1", "1_cafe"}, {"1_2", "2", "episode_1", "1_cafe"}, {"4_1", "1", "episode_1", "4_workshop"}},
                  {{"1_cafe", "TM", "cafe_gameplay"}, {"4_workshop", "E", "workshop_gameplay"}});
        // The last three cells are what a newly won star pays at Easy, Medium and Hard, as the
        // expected payments of 3, 5 and 8 show.
        UseSheets(0, {{"1_1", "1", "3", "5", "8"}, {"1_2", "2", "3", "5", "8"}, {"4_1", "1", "3", "5", "8"}});
        profile = StartProfile();
        resources->Init();
        core = world->CreateObject("Cafe")->AddComponent<FakeCore>();
        objective = world->CreateObject("Objective")->AddComponent<Root::ROOT_Objective>();
        levelManager.core = core;
        // The model gets a plain pointer to a member of this fixture, and this is how the profile
        // code reaches the fake core.
        Model().LevelManager.Set(&levelManager, nullptr);
    }
    // Unhooks the level manager while the fixture is still alive, as the model would otherwise
    // keep a pointer to a member that is about to be destroyed.
    void TearDown() override {
        Model().LevelManager.Set(nullptr, nullptr);
        CurrencyFixture::TearDown();
    }
    static Mechanics::MechanicsModel& Model() { return *MechanicsConnector::GetMechanicsModel(MechanicsEnum::TIME_MANAGEMENT); }

    // Plays one completion: sets the difficulty, puts the result into the core and objective, then
    // lets HandleScore store, pay and build the summary. Records persist between calls within a
    // test, so calling it again acts as a replay.
    std::shared_ptr<Root::LevelRewardData> Complete(const std::string& level, const Play& play) {
        profile->SetCurrentDifficulty(play.difficulty);
        core->starsReached = play.stars;
        core->critter = play.critter;
        // One objective object serves all plays, so a win from the previous play has to be wiped
        // before this one's result is set.
        objective->Clear();
        if (play.objectiveWon) objective->Complete(true);
        core->currentSideObjective.Reset(objective);
        // Drops the payments of earlier plays, so that afterwards events holds just those made by
        // this completion.
        events.clear();
        return tmProfile.HandleScore(level);
    }
    // Dereferences without a check, so use it only for levels that have a record.
    Root::ROOT_LevelData& Record(const std::string& level) { return *profile->GetLevelData(level); }
    // A running total, so tests compare it before and after a play.
    int Crowns() { return resources->GetResourceValueByName(Root::ROOT_ResourcesManager::CROWNS); }

    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    FakeCore* core = nullptr;
    Root::ROOT_Objective* objective = nullptr;
    FakeTmLevelManager levelManager;
    TM_PlayerProfile tmProfile;
};

// A failed level's popup lists the critter as found when this run found it or an earlier play
// of the level did; the level's main goal is left to the story's rule.
TEST_F(PlayerProfileTest, AFailedLevelListsTheCritterFoundNowOrInAnEarlierPlay) {
    using Goal = Root::ROOT_COMMON_PaymentPopup::Goal;
    auto* launcher = world->CreateObject("Launcher")->AddComponent<testsupport::FakeLevelLauncher>();
    // Stores the critter for "1_1" in the profile, which is what makes the first case below list
    // it although that run did not find it.
    Complete("1_1", {Difficulty::Medium, 1, true, false});
    auto* timeline = world->CreateObject("Timeline")->AddComponent<TimeManagement::TM_Timeline>();
    struct Case {
        const char* level;
        bool foundNow;
        bool listedFound;
    };
    // The cases cover found earlier, found in neither, found now, and a level with no record at
    // all, which has to count as not found.
    for (const Case& c : {Case{"1_1", false, true}, Case{"1_2", false, false}, Case{"1_2", true, true}, Case{"9_9", false, false}}) {
        SCOPED_TRACE(std::string(c.level) + (c.foundNow ? " found now" : ""));
        launcher->levelID = c.level;
        core->critter = c.foundNow;
        // Both outputs start fresh for each case, so the checks see only what this OnFail call
        // wrote.
        bool goalCompleted = false;
        std::map<Goal, bool> goals;
        timeline->OnFail(core, goalCompleted, goals);
        // Comparing the whole map also proves that no Objective entry was added.
        EXPECT_EQ(goals, (std::map<Goal, bool>{{Goal::Critter, c.listedFound}}));
        EXPECT_FALSE(goalCompleted);
    }
}

// One row of the table: earlier plays, the play under test, and the state, payments and summary
// expected after it. Stored results use -1 for not won, 0 for Easy, 1 for Medium and 2 for Hard.
struct CompletionCase {
    const char* name;
    std::vector<Play> before;  // earlier completions of "1_1"
    Play play;
    // The difficulty stored for each of the three stars, not a count: {0, 0, -1} is two stars won
    // at Easy and the third still open.
    std::vector<int> stars;
    int diamond, critter;
    // Expected payment events in order, one entry per payment.
    std::vector<std::string> payments;
    int crownsAdded;
    // Earned covers what this play reached, new only what had not been won before. A star raised
    // from Easy to Hard is therefore earned but not new.
    std::vector<bool> starsEarned, starsNew;
    // New differs between the two: a critter found again on a harder difficulty is not new,
    // whereas a crown won again on a harder one is, even though it pays no premium currency.
    bool critterEarned, critterNew, objectiveEarned, objectiveNew;
    // The sum of the premium payments of this play, for example 3 + 3 = 6 for two new Easy stars.
    int gathered;
};

class CompletionTest : public PlayerProfileTest, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionTest, StoresPaysAndRewardsAsWon) {
    const CompletionCase& c = GetParam();
    for (const Play& earlier : c.before) Complete("1_1", earlier);
    // Taken after the earlier plays, so the difference below counts only crowns from the play
    // under test.
    const int crownsBefore = Crowns();
    // The animation data is shared static state. Without the reset, stars marked by the earlier
    // completions could still read as animating.
    TM_LevelManager::currentLevelScoreAnimationData().Reset();

    auto rewards = Complete("1_1", c.play);

    EXPECT_EQ(Record("1_1").stars, c.stars);
    EXPECT_EQ(Record("1_1").diamond, c.diamond);
    ASSERT_NE(tmProfile.GetLevelData("1_1"), nullptr);
    EXPECT_EQ(tmProfile.GetLevelData("1_1")->critter, c.critter);
    EXPECT_EQ(events, c.payments);
    EXPECT_EQ(Crowns() - crownsBefore, c.crownsAdded);

    // An assertion that stops the test, because the loop indexes three entries.
    ASSERT_EQ(rewards->MainRewards.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Root::LevelRewardEntity& star = rewards->MainRewards[i];
        EXPECT_EQ(star.ID, "SummaryStar");
        EXPECT_EQ(star.IsEarned, c.starsEarned[i]);
        EXPECT_EQ(star.IsNewlyEarned, c.starsNew[i]);
        // Only a newly earned star carries an extra reward; a replayed one has none.
        EXPECT_EQ(star.AdditionalReward != nullptr, c.starsNew[i]);
        EXPECT_EQ(TM_LevelManager::currentLevelScoreAnimationData().AnimatingStar(static_cast<int>(i)), c.starsNew[i]);
    }
    // The order is fixed, critter first and crown second, and the size is checked before either is
    // indexed.
    ASSERT_EQ(rewards->BonusRewards.size(), 2u);
    const Root::LevelRewardEntity& critter = rewards->BonusRewards[0];
    const Root::LevelRewardEntity& crown = rewards->BonusRewards[1];
    EXPECT_EQ(critter.ID, "Critter");
    EXPECT_EQ(critter.IsEarned, c.critterEarned);
    EXPECT_EQ(critter.IsNewlyEarned, c.critterNew);
    EXPECT_EQ(TM_LevelManager::currentLevelScoreAnimationData().AnimatingCritter, c.critterNew);
    EXPECT_EQ(crown.ID, "Objective");
    EXPECT_EQ(crown.IsEarned, c.objectiveEarned);
    EXPECT_EQ(crown.IsNewlyEarned, c.objectiveNew);
    EXPECT_EQ(rewards->CoinsGathered, c.gathered);
}

// Despite its name, this prefix starts the expected events for critters and side objectives too.
const std::string kStar = "premium earned ";
// HardReplayThreeStars shows the rules together. The Easy play leaves {0, 0, -1}; the Hard replay
// raises this to {2, 2, 2}, but only the third star goes up from -1, so there is a single payment
// of 8 and only that star is new. EasierReplayChangesNothing is the reverse: an Easy win over
// stored Hard results lowers nothing and pays nothing. SideObjectiveOnMediumAfterEasy adds a crown
// without a payment, since premium currency is paid just for the first win.
INSTANTIATE_TEST_SUITE_P(
    Plays, CompletionTest,
    ::testing::Values(
        CompletionCase{"FirstEasyTwoStars", {}, {Difficulty::Easy, 2, false, false},
                       {0, 0, -1}, -1, -1,
                       {kStar + "3 LevelComplete/NewStarReward_1_1", kStar + "3 LevelComplete/NewStarReward_1_1"}, 0,
                       {true, true, false}, {true, true, false}, false, false, false, false, 6},
        CompletionCase{"HardReplayThreeStars", {{Difficulty::Easy, 2, false, false}}, {Difficulty::Hard, 3, false, false},
                       {2, 2, 2}, -1, -1, {kStar + "8 LevelComplete/NewStarReward_1_1"}, 0,
                       {true, true, true}, {false, false, true}, false, false, false, false, 8},
        CompletionCase{"EasierReplayChangesNothing", {{Difficulty::Hard, 3, true, true}}, {Difficulty::Easy, 3, true, true},
                       {2, 2, 2}, 2, 2, {}, 0,
                       {true, true, true}, {false, false, false}, true, false, true, false, 0},
        CompletionCase{"FirstSideObjectiveOnEasy", {}, {Difficulty::Easy, 0, false, true},
                       {-1, -1, -1}, 0, -1, {kStar + "1 LevelComplete/SideObjectiveReward_1_1"}, 1,
                       {false, false, false}, {false, false, false}, false, false, true, true, 1},
        CompletionCase{"SideObjectiveOnMediumAfterEasy", {{Difficulty::Easy, 0, false, true}}, {Difficulty::Medium, 0, false, true},
                       {-1, -1, -1}, 1, -1, {}, 1,
                       {false, false, false}, {false, false, false}, false, false, true, true, 0},
        CompletionCase{"SideObjectiveAgainAtTheSameDifficulty", {{Difficulty::Medium, 0, false, true}},
                       {Difficulty::Medium, 0, false, true}, {-1, -1, -1}, 1, -1, {}, 0,
                       {false, false, false}, {false, false, false}, false, false, true, false, 0},
        CompletionCase{"SideObjectiveLost", {}, {Difficulty::Medium, 0, false, false},
                       {-1, -1, -1}, -1, -1, {}, 0,
                       {false, false, false}, {false, false, false}, false, false, false, false, 0},
        CompletionCase{"CritterFirstFound", {}, {Difficulty::Medium, 0, true, false},
                       {-1, -1, -1}, -1, 1, {kStar + "1 LevelComplete/CritterFoundReward_1_1"}, 0,
                       {false, false, false}, {false, false, false}, true, true, false, false, 1},
        CompletionCase{"CritterFoundAgainAtTheSameDifficulty", {{Difficulty::Medium, 0, true, false}}, {Difficulty::Medium, 0, true, false},
                       {-1, -1, -1}, -1, 1, {}, 0,
                       {false, false, false}, {false, false, false}, true, false, false, false, 0},
        CompletionCase{"CritterFoundOnHarderRaisesWithoutPaying", {{Difficulty::Easy, 0, true, false}}, {Difficulty::Hard, 0, true, false},
                       {-1, -1, -1}, -1, 2, {}, 0,
                       {false, false, false}, {false, false, false}, true, false, false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerProfileTest, ALevelWithoutTheMechanicsRecordStillGetsStarsAndCrown) {
    // An older save: the level's entry has no time-management half.
    profile->SelectedSlot()->levelsDatas["1_2"] = std::make_shared<Root::LevelData>();
    auto rewards = Complete("1_2", {Difficulty::Medium, 1, true, true});
    // The replaced entry starts with no stars, so one star at Medium fills the first place with 1
    // and leaves the others at -1.
    EXPECT_EQ(Record("1_2").stars, (std::vector<int>{1, -1, -1}));
    EXPECT_EQ(Record("1_2").diamond, 1);
    EXPECT_TRUE(rewards->BonusRewards[0].IsEarned);       // the critter is shown...
    EXPECT_FALSE(rewards->BonusRewards[0].IsNewlyEarned);  // ...but neither stored nor paid
    EXPECT_EQ(events, (std::vector<std::string>{kStar + "5 LevelComplete/NewStarReward_1_2",
                                                kStar + "1 LevelComplete/SideObjectiveReward_1_2"}));
    // 5 for the Medium star plus 1 for the first crown; the critter adds nothing.
    EXPECT_EQ(rewards->CoinsGathered, 6);
}

TEST_F(PlayerProfileTest, LevelDataIsTheTimeManagementRecordOrNothing) {
    // The record exists before the level has been completed.
    EXPECT_NE(tmProfile.GetLevelData("1_1"), nullptr);
    EXPECT_EQ(tmProfile.GetLevelData("9_9"), nullptr);  // no entry in the slot
    EXPECT_EQ(tmProfile.GetLevelData("4_1"), nullptr);  // another mechanic's record
    // Pointer equality: the instance found through Reach and the fixture's own one return the same
    // record, so a change made through one is seen by the other.
    EXPECT_EQ(Root::Reach<TimeManagement::TM_PlayerProfile>()->GetLevelData("1_1"), tmProfile.GetLevelData("1_1"));
}

TEST_F(PlayerProfileTest, AStarIsSetOnlyWhenReachedAndStoredLower) {
    profile->SetCurrentDifficulty(Difficulty::Medium);
    core->starsReached = 1;
    // Against Medium, which is stored as 1, the first star is higher, the second not won and the
    // third lower.
    Record("1_1").stars = {2, -1, 0};
    // Looks only at this play: with one star reached, index 0 counts and index 1 does not,
    // whatever is stored.
    EXPECT_TRUE(tmProfile.CurrentlyStarReachedOnLevel("1_1", 0));
    EXPECT_FALSE(tmProfile.CurrentlyStarReachedOnLevel("1_1", 1));
    EXPECT_FALSE(tmProfile.TrySetStar("1_1", 0));  // stored higher
    EXPECT_FALSE(tmProfile.TrySetStar("1_1", 1));  // not reached
    // Now all three stars are reached, so the stored value alone decides for index 2: 0 is below
    // 1, and the star is raised.
    core->starsReached = 3;
    EXPECT_TRUE(tmProfile.TrySetStar("1_1", 2));
    EXPECT_FALSE(tmProfile.TrySetStar("1_1", 3));  // no such star
    // The middle star stays at -1 because it was tried only while one star was reached. Raising
    // starsReached later stores nothing by itself.
    EXPECT_EQ(Record("1_1").stars, (std::vector<int>{2, -1, 1}));
}

TEST_F(PlayerProfileTest, WithoutALevelRecordNothingIsScored) {
    // Everything is won in this play, so the empty results can only come from the missing record.
    auto rewards = Complete("9_9", {Difficulty::Medium, 3, true, true});
    // The rewards object itself is still returned, with empty lists, so a caller can read it
    // without a null check here.
    EXPECT_TRUE(rewards->MainRewards.empty());
    EXPECT_TRUE(rewards->BonusRewards.empty());
    EXPECT_TRUE(events.empty());
}

}  // namespace
