/*
 * Checks what achievements of different kinds have in common: the saved key, scoring towards
 * staged goals, unlocking, rewards, seen marks, loading and resetting. Score is the way in; it
 * asks the host whether to count, adds to the count, saves it in the profile slot and announces a
 * reached goal on the hub. The configuration loads, fixes and resets a whole list of achievements,
 * and records are found by the key from Type. The last tests cover who starts the achievements and
 * when the game's own host refuses scores.
 */
#include <string>
#include <vector>

#include "AchievementFixture.h"
#include "core/ROOT_ConfigManager.h"
#include "boot/AchievementsHost.h"
#include "boot/ROOT_LevelLauncher.h"
#include "core/Services.h"
#include "progress/AchievementCompleteLevel.h"
#include "progress/AchievementEarnCoins.h"
#include "progress/AchievementGetBonuses.h"
#include "progress/AchievementGetStars.h"
#include "progress/AchievementWinLevelsInRow.h"

namespace progress_test {
namespace {

using Root::Achievement;

class AchievementTest : public AchievementFixture {};

// Saved counts, seen marks and claimed rewards are filed under this key. Changing a title, a goal
// or a kind's setting therefore gives a new key, and the old record is treated as an unknown id.
TEST_F(AchievementTest, TheTypeKeyJoinsPackageKindTitleGoalsAndTheKindsParts) {
    const std::string p = Achievement::PackageIdentifier + "_";
    auto* coins = Add<Root::AchievementEarnCoins>("Coins", {100, 500, 1000});
    auto* combo = Add<Root::AchievementGetBonuses>("Combos", {5});
    combo->bonusType = TimeManagement::BonusType::Combo;
    auto* stars = Add<Root::AchievementGetStars>("Stars", {1, 3});
    stars->requiredStars = 2;
    auto* levels = Add<Root::AchievementCompleteLevel>("Kitchen", {2});
    // The key lists the goal first, then the level names, then the condition, so its tail
    // 2_1_1_1_2_Replay reads as goal 2, levels 1_1 and 1_2, Replay.
    levels->levelNames = {"1_1", "1_2"};
    levels->completeCondition = Root::AchievementCompleteLevel::CompleteCondition::Replay;
    // Without goals or settings of a kind the key ends after the title, whose spaces are kept.
    // Only TrimmedTitle removes them.
    auto* bare = Add<Achievement>("  Spaced ", {});
    const std::vector<std::pair<Achievement*, std::string>> cases = {
        {coins, p + "AchievementEarnCoins_Coins_100_500_1000"},
        {combo, p + "AchievementGetBonuses_Combos_5_Combo"},
        {stars, p + "AchievementGetStars_Stars_1_3_2"},
        {levels, p + "AchievementCompleteLevel_Kitchen_2_1_1_1_2_Replay"},
        {bare, p + "Achievement_  Spaced "},
    };
    for (auto& [achievement, key] : cases) {
        achievement->Init();
        EXPECT_EQ(achievement->Type(), key);
    }
    EXPECT_EQ(bare->TrimmedTitle(), "Spaced");
}

TEST_F(AchievementTest, PassingTwoGoalsAtOnceUnlocksOnceAndSavesTheWholeCount) {
    auto* a = AddInit<Achievement>("Big", {100, 500});
    // The 150 points pass the goal 100 and stop short of 500. That gives one unlock, one notice
    // and one badge refresh, and the 50 points above the goal stay in the count.
    EXPECT_TRUE(a->Score(150, true));
    EXPECT_EQ(unlocked, (std::vector<Achievement*>{a}));
    EXPECT_EQ(host.notices, (std::vector<std::string>{a->Type()}));
    EXPECT_EQ(host.badgeRefreshes, 1);
    ASSERT_NE(a->GetTargetStageByProgress(), nullptr);
    EXPECT_EQ(a->GetTargetStageByProgress()->goal, 500);
    EXPECT_EQ(Saved(*a), 150);
    EXPECT_TRUE(UnlockedInSlot(*a));
    EXPECT_TRUE(a->Unlocked());
    // An unlock made during play starts out unseen, until the profile is told otherwise.
    EXPECT_FALSE(a->Seen());
}

TEST_F(AchievementTest, ScoresThatReachNoGoalOrComeWithoutPopupShowNoNotice) {
    auto* a = AddInit<Achievement>("Small", {3, 6});
    a->Score(0, true);
    // Two points are one short of the goal 3, so the count moves but neither the hub nor the slot
    // hears of an unlock.
    a->Score(2, true);
    EXPECT_TRUE(unlocked.empty());
    EXPECT_FALSE(UnlockedInSlot(*a));
    a->Score(1, false);  // reaches 3 without a popup: still unlocked and announced on the hub
    EXPECT_EQ(unlocked.size(), 1u);
    EXPECT_TRUE(host.notices.empty());
    EXPECT_EQ(a->Count(), 3);
}

TEST_F(AchievementTest, AnAchievementWithoutStagesIsCompleteAndNeverCounts) {
    auto* a = AddInit<Achievement>("Nothing", {});
    EXPECT_TRUE(a->Complete());
    EXPECT_FALSE(a->Score(5, true));
    EXPECT_EQ(a->Count(), 0);
    // A value of -1 means that the slot holds no record. The refused score has not even written a
    // zero.
    EXPECT_EQ(Saved(*a), -1);
}

TEST_F(AchievementTest, ScoresAreDroppedWhileTheHostSaysSo) {
    auto* a = AddInit<Achievement>("Dropped", {1});
    // The host is asked at each Score, not once at Init, so switching the flag takes effect on the
    // next call. A false result tells the caller that nothing was counted.
    host.dropScores = true;
    EXPECT_FALSE(a->Score(1, true));
    EXPECT_EQ(a->Count(), 0);
    EXPECT_TRUE(unlocked.empty());
    host.dropScores = false;
    EXPECT_TRUE(a->Score(1, true));
    EXPECT_EQ(unlocked.size(), 1u);
}

// Fixing only ever raises a count, and it passes through the goals on the way, so each goal
// crossed is unlocked.
TEST_F(AchievementTest, FixRaisesTowardsTheExpectedValueAndStopsWhenScoresAreDropped) {
    struct Case {
        int start;
        int expected;
        bool dropped;
        int count;
        size_t unlocks;
    };
    // The goals are 3 and 10. Going from 0 to 4 crosses only 3, which is one unlock; aiming for
    // 100 crosses both and ends at 10, because a complete achievement takes no more points.
    const std::vector<Case> cases = {
        {5, 2, false, 5, 0},     // below the count: nothing changes
        {0, 4, false, 4, 1},     // up to the expected value, one unit at a time
        {0, 100, false, 10, 2},  // beyond the last goal: stops when complete
        {1, 100, true, 1, 0},    // scores dropped: ends at once instead of looping
    };
    for (const Case& c : cases) {
        auto* a = AddInit<Achievement>("Fix" + std::to_string(c.start) + "_" + std::to_string(c.expected), {3, 10});
        // The starting count is put in place directly rather than scored, so a start of 5 raises
        // no unlock for passing 3.
        a->SetCount(c.start);
        a->LoadState(c.start, false);
        host.dropScores = c.dropped;
        // Cleared right before fixing, so the number checked below belongs to this case alone.
        unlocked.clear();
        a->ScoreUntilFixed(c.expected);
        host.dropScores = false;
        EXPECT_EQ(a->Count(), c.count) << c.start << " to " << c.expected;
        EXPECT_EQ(unlocked.size(), c.unlocks) << c.start << " to " << c.expected;
    }
    EXPECT_TRUE(host.notices.empty());  // fixing shows no popups
}

// A goal counts as reached when the count equals it. With the goals 2, 5 and 9, a count of 6 has 9
// as its target, 5 as the highest reached and 2 as the one before that.
TEST_F(AchievementTest, StageQueriesFollowTheCount) {
    struct Case {
        int count;
        int target, highest, previous;  // goals; 0 for none
    };
    const std::vector<Case> cases = {{0, 2, 0, 0}, {2, 5, 2, 0}, {6, 9, 5, 2}, {9, 0, 9, 5}, {50, 0, 9, 5}};
    auto* a = AddInit<Achievement>("Stages", {2, 5, 9});
    // A missing stage comes back as a null pointer. Turning it into 0 is unambiguous here, since
    // no stage has that goal.
    auto goal = [](const Achievement::AchievementStage* s) { return s ? s->goal : 0; };
    for (const Case& c : cases) {
        a->LoadState(c.count, false);
        EXPECT_EQ(goal(a->GetTargetStageByProgress()), c.target) << c.count;
        EXPECT_EQ(goal(a->GetHighestUnlockedStageByProgress()), c.highest) << c.count;
        EXPECT_EQ(goal(a->GetPreviousUnlockedStage()), c.previous) << c.count;
        // Being complete is the same as having no target left, so a count far beyond the last
        // goal, such as 50, behaves like 9.
        EXPECT_EQ(a->Complete(), c.target == 0) << c.count;
    }
    EXPECT_EQ(goal(a->GetHightestStage()), 9);
    EXPECT_EQ(a->GetStageIndex(a->GetHightestStage()), 2);
    // This stage shares the goal 2 with the first one but has another icon and is not part of the
    // achievement, so a matching goal alone does not give it an index.
    Achievement::AchievementStage other{"x.png", 2};
    EXPECT_EQ(a->GetStageIndex(&other), -1);
}

// Rewards are claimed one stage at a time and in order. Whether one is waiting depends on two
// things: the last stage claimed, kept in the profile, and the count.
TEST_F(AchievementTest, ARewardIsToClaimForTheStageAfterTheLastClaimedOne) {
    auto* a = Add<Achievement>("Rewards", {2, 5});
    // Init on the configuration puts the achievement on the list that IsAnyUnclaimedAchievement
    // searches.
    achievementsConfig->Init();
    a->LoadState(1, false);
    EXPECT_FALSE(a->HasRewardToClaim());  // nothing claimed: the first stage, not reached
    a->LoadState(2, false);
    EXPECT_TRUE(a->HasRewardToClaim());
    EXPECT_TRUE(achievementsConfig->IsAnyUnclaimedAchievement());
    profile->IncreaseStageRewardTakenOfAchievement(a->Type());
    EXPECT_FALSE(a->HasRewardToClaim());  // the second stage, not reached
    // A count of 7 is past the second goal of 5. Having claimed the first stage, the player can
    // now claim the second.
    a->LoadState(7, false);
    EXPECT_TRUE(a->HasRewardToClaim());
    profile->IncreaseStageRewardTakenOfAchievement(a->Type());
    EXPECT_FALSE(a->HasRewardToClaim());  // the last stage claimed
    EXPECT_FALSE(achievementsConfig->IsAnyUnclaimedAchievement());
}

// Three stages allow the indexes 0 to 2. An index of 3 becomes 2 and -1 becomes 0, while valid
// ones pass through without a report.
TEST_F(AchievementTest, AStageIndexOutsideTheStagesIsCorrectedAndReported) {
    auto* a = AddInit<Achievement>("Index", {1, 2, 3});
    struct Case {
        int index, result;
        const char* report;
    };
    const std::vector<Case> cases = {{0, 0, nullptr}, {2, 2, nullptr}, {3, 2, "Decreasing to max"}, {-1, 0, "Increasing to min"}};
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_EQ(a->ValidateStageIndex(c.index), c.result) << c.index;
        if (c.report) {
            EXPECT_TRUE(log.Contains(c.report)) << c.index;
            // Correcting does more than return a value: the corrected index is also stored in the
            // profile as the last stage claimed.
            EXPECT_EQ(profile->GetStageRewardTakenOfAchievement(a->Type()), c.result) << c.index;
        } else {
            EXPECT_FALSE(log.Contains("NOT valid")) << c.index;
        }
    }
}

// The seen mark is held in two places: the profile keeps one per key, not per stage, and the
// achievement has its own, which a new unlock clears.
TEST_F(AchievementTest, ALaterStageOfASeenAchievementIsUnseenForTheRunOnly) {
    auto* a = Add<Achievement>("Seen", {1, 2});
    achievementsConfig->Init();
    a->Score(1, true);
    profile->OnAchievementSeen(a->Type());
    // Marking in the profile does not need to reach the achievement by itself; loading copies the
    // mark over.
    achievementsConfig->LoadAchievements();
    EXPECT_TRUE(a->Seen());
    a->Score(1, true);
    EXPECT_FALSE(a->Seen());
    // Loading reads the profile's mark again, which the second unlock left alone, so the
    // achievement is seen once more. The count of 2 survives because it was saved when scored.
    achievementsConfig->LoadAchievements();
    EXPECT_TRUE(a->Seen());
    EXPECT_EQ(a->Count(), 2);
}

TEST_F(AchievementTest, LoadingASlotTakesCountsAndSeenMarksAndKeepsUnknownIds) {
    auto* a = Add<Achievement>("Loaded", {2, 4});
    auto* b = Add<Achievement>("Fresh", {1});
    achievementsConfig->Init();
    profile->SetAchievementScore(a->Type(), 3);
    profile->SetAchievementScore("com.old_AchievementGone_Old_5", 4);
    // Story achievements share the slot's map of scores under a prefix of their own. Loading must
    // recognise it and not report them as unknown.
    profile->SetAchievementScore(Root::ROOT_PlayerProfile::StoryAchievementPrefix + "Poster", 1);
    profile->OnAchievementSeen(a->Type());
    // Clears the log so that the checks below see only what loading itself reports.
    log.Clear();
    achievementsConfig->LoadAchievements();
    EXPECT_EQ(a->Count(), 3);
    EXPECT_TRUE(a->Seen());
    // The count of 3 lies between the goals 2 and 4, so loading has to move the target on to the
    // second stage as well.
    EXPECT_EQ(a->GetTargetStageByProgress()->goal, 4);
    EXPECT_FALSE(a->Unlocked());  // unlocks of earlier runs are not this run's
    EXPECT_EQ(b->Count(), 0);
    EXPECT_FALSE(b->Seen());
    EXPECT_TRUE(log.Contains("com.old_AchievementGone_Old_5"));
    EXPECT_FALSE(log.Contains("StoryAchievementPoster"));
    profile->Save(false);
    // An unknown id is reported but not dropped: its score of 4 is still there after a save.
    EXPECT_EQ(profile->GetAchievements().at("com.old_AchievementGone_Old_5"), 4);
}

// Resetting removes the records from the slot instead of setting them to zero, which is why the
// checks below look for -1 and for missing keys.
TEST_F(AchievementTest, ResettingAchievementsClearsTheSlotsRecordsAndSaves) {
    UsePersistentStore();
    auto* a = Add<Achievement>("ResetA", {1, 5});
    auto* b = Add<Achievement>("ResetB", {2});
    auto* kept = Add<Achievement>("Other", {1});
    achievementsConfig->Init();
    a->Score(3, true);
    b->Score(2, true);
    profile->OnAchievementSeen(a->Type());
    profile->IncreaseStageRewardTakenOfAchievement(a->Type());
    profile->SetAchievementScore("com.old_AchievementGone_Old_5", 4);
    profile->ResetAchievement(kept);  // one alone: the others stay
    EXPECT_EQ(Saved(*a), 3);
    profile->ResetAchievements();
    // The first entry comes from the single reset. The other three come from the full one, which
    // goes through the list in order and announces an achievement even if it was reset before.
    EXPECT_EQ(reset, (std::vector<Achievement*>{kept, a, b, kept}));
    for (Achievement* x : {a, b}) {
        EXPECT_EQ(x->Count(), 0);
        EXPECT_FALSE(x->Complete());
        EXPECT_EQ(Saved(*x), -1);
        EXPECT_FALSE(UnlockedInSlot(*x));
    }
    EXPECT_FALSE(profile->GetSeenAchievements(true).Contains(a->Type()));
    EXPECT_EQ(profile->GetStageRewardTakenOfAchievement(a->Type()), -1);
    // Saved: a fresh read of the store has none of them, and the unknown id is untouched.
    auto stored = StoredSlot();
    EXPECT_FALSE(stored->achievements.contains(a->Type()));
    EXPECT_FALSE(stored->unlockedAchievements.Contains(b->Type()));
    EXPECT_FALSE(stored->seenAchievements.Contains(a->Type()));
    EXPECT_EQ(stored->achievements.at("com.old_AchievementGone_Old_5"), 4);
}

// The configuration manager starts the achievements only while the main configuration
// enables them; switched off, they never listen.
TEST_F(AchievementTest, TheConfigurationManagerInitialisesAchievementsOnlyWhenEnabled) {
    // Counts wins, so a win raised on the hub shows whether the achievements are listening.
    auto* row = Add<Root::AchievementWinLevelsInRow>("Managed", {5});
    world->CreateObject("MainManager")->AddComponent<RoutineHostMainManager>();  // the app root the configuration wants
    auto* manager = world->CreateObject("ConfigManager")->AddComponent<Root::ROOT_ConfigManager>();
    config->_enableAchievements = false;
    manager->Init();
    EXPECT_FALSE(achievementsConfig->Initialized());
    hub->OnLevelComplete("1_1", true, {});
    EXPECT_EQ(row->Count(), 0);
    config->_enableAchievements = true;
    // The setting is read again at this second Init. The win raised in between is not made up for:
    // only the next one counts, so the row stands at 1.
    manager->Init();
    EXPECT_TRUE(achievementsConfig->Initialized());
    EXPECT_EQ(manager->AchievementsConfig.Get(), achievementsConfig);
    hub->OnLevelComplete("1_1", true, {});
    EXPECT_EQ(row->Count(), 1);
}

// The game's host drops scores while the launcher plays a cutscene on its own, unless the main
// menu is on top (here no state is, so only the launcher's mark decides).
TEST_F(AchievementTest, TheGamesHostDropsScoresWhileACutscenePlaysOnItsOwn) {
    Root::AchievementsHost game;
    EXPECT_FALSE(game.ScoresDropped());  // no launcher
    world->CreateObject("MainManager")->AddComponent<RoutineHostMainManager>();
    auto* launcher = world->CreateObject("LevelLauncher")->AddComponent<Root::ROOT_LevelLauncher>();
    EXPECT_FALSE(game.ScoresDropped());
    launcher->SetStandaloneCutscene();
    EXPECT_TRUE(game.ScoresDropped());
    // Puts the game's host in the place of the fixture's, so that Score now gets its answer from
    // the launcher's mark.
    Root::Provide<Root::IAchievementsHost>(&game);
    auto* a = AddInit<Achievement>("Cutscene", {1});
    EXPECT_FALSE(a->Score(1, true));
    // Taking the mark away is enough; neither the host nor the achievement has to be started
    // again.
    launcher->ResetStandaloneCutscene();
    EXPECT_TRUE(a->Score(1, true));
    EXPECT_EQ(unlocked.size(), 1u);
}

TEST_F(AchievementTest, UnsubscribedKindsHearNothingMore) {
    auto* a = AddInit<Root::AchievementWinLevelsInRow>("Row", {10});
    hub->OnLevelComplete("1_1", true, {});
    // The first win stays in the count; only later events are no longer heard.
    a->UnsubscribeFromEvents();
    hub->OnLevelComplete("1_2", true, {});
    EXPECT_EQ(a->Count(), 1);
}

}  // namespace
}  // namespace progress_test
