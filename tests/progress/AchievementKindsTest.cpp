/*
 * Plays game events through the hub at one kind of achievement after another and checks the count
 * that each keeps. The first test runs from a table: a row creates its achievement, starts it,
 * raises events and compares both the live count and the one saved in the slot. The later tests go
 * deeper into single kinds: story achievements, listed levels, rows of wins, star limits, and the
 * values expected from saved level records. Settings such as levelNames or requiredStars are
 * mostly filled in between Add and Init, because Init is where an achievement begins to listen and
 * checks its settings.
 */
#include <functional>
#include <string>
#include <vector>

#include "AchievementFixture.h"
#include "SetStoryAchievement.h"
#include "progress/AchievementBeatSideObjectives.h"
#include "progress/AchievementCompleteLevel.h"
#include "progress/AchievementCompleteTutorial.h"
#include "progress/AchievementEarnCoins.h"
#include "progress/AchievementEarnCoinsForBonuses.h"
#include "progress/AchievementGetBonuses.h"
#include "progress/AchievementGetDiamonds.h"
#include "progress/AchievementGetStars.h"
#include "progress/AchievementPlayConsecutiveDays.h"
#include "progress/AchievementPurchaseAllCollectibles.h"
#include "progress/AchievementSpendPremiumCurrency.h"
#include "progress/AchievementUnlockAllStoryAchievements.h"
#include "progress/AchievementWatchCutscenes.h"
#include "progress/AchievementWinLevelsInDay.h"
#include "progress/AchievementWinLevelsInRow.h"
#include "progress/ROOT_LevelData.h"
#include "progress/StoryAchievementsConfig.h"

namespace progress_test {
namespace {

using Root::Achievement;
using Condition = Root::AchievementCompleteLevel::CompleteCondition;
using TimeManagement::BonusType;

// Adds a shorthand for wins to the shared fixture, which supplies the hub, the world, the log and
// the profile used below.
class AchievementKindsTest : public AchievementFixture {
protected:
    // The third argument is left empty because the kinds driven through this helper look at the
    // level and the first-win flag, not at stars.
    void Won(const std::string& level, bool first) { hub->OnLevelComplete(level, first, {}); }
};

// Each kind, given the hub events it hears, counts what it should and ignores the rest.
TEST_F(AchievementKindsTest, EachKindCountsItsOwnEvents) {
    Root::ROOT_EventManager& h = *hub;
    // Both steps are stored as functions so that nothing happens while the table is built: an
    // achievement is created only when its row runs, and it hears no events of earlier rows.
    struct Case {
        const char* name;
        std::function<Achievement*()> make;
        std::function<void()> events;
        int count;
    };
    // The goals lie far above the counts, so no row completes its achievement midway. Scores are
    // summed (30 + 12 = 42), while the combo row counts events: two combos give 2, whatever their
    // numbers. Diamonds go by the required star, which is the third unless set. In the row for
    // days, true means that a day was missed and the count restarts at 1, so the four calls give
    // 1, 2, 1, 2. A new day clears the wins of the day, and a failed level clears the wins in a
    // row, so both of those rows end at 1.
    const std::vector<Case> cases = {
        {"side objectives won", [&] { return Add<Root::AchievementBeatSideObjectives>("so", {100}); },
         [&] { h.OnSideObjectiveComplete(nullptr, true); h.OnSideObjectiveComplete(nullptr, false); h.OnSideObjectiveComplete(nullptr, true); }, 2},
        {"tutorials not skipped", [&] { return Add<Root::AchievementCompleteTutorial>("tut", {100}); },
         [&] { h.OnTutorialFinished(false); h.OnTutorialFinished(true); }, 1},
        {"coins earned", [&] { return Add<Root::AchievementEarnCoins>("coins", {100}); },
         [&] { h.OnVirtualCurrencyEarned(40, "level", "1_1"); h.OnPremiumCurrencyEarned(7, "level", "1_1"); }, 40},
        {"every bonus's score", [&] { return Add<Root::AchievementEarnCoinsForBonuses>("bscore", {1000}); },
         [&] { h.OnBonusEarned(BonusType::Combo, 2, 30); h.OnBonusEarned(BonusType::Critter, 1, 12); }, 42},
        {"combos only", [&] { auto* a = Add<Root::AchievementGetBonuses>("combo", {100}); a->bonusType = BonusType::Combo; return a; },
         [&] { h.OnBonusEarned(BonusType::Combo, 2, 30); h.OnBonusEarned(BonusType::Critter, 1, 12); h.OnBonusEarned(BonusType::Combo, 3, 5); }, 2},
        {"diamonds earned", [&] { return Add<Root::AchievementGetDiamonds>("dia", {100}); },
         [&] { h.OnPremiumCurrencyEarned(7, "level", "1_1"); h.OnVirtualCurrencyEarned(40, "level", "1_1"); }, 7},
        {"premium spent", [&] { return Add<Root::AchievementSpendPremiumCurrency>("spend", {100}); },
         [&] { h.OnPremiumCurrencySpent(25, "collectible", "lamp"); h.OnVirtualCurrencySpent(9, "x", "y"); }, 25},
        {"third stars' diamonds", [&] { return Add<Root::AchievementGetStars>("s3", {100}); },
         [&] { h.OnLevelComplete("1_1", true, {true, true, true, false, false}); h.OnLevelComplete("1_2", true, {true, true, false, false, false}); }, 1},
        {"first stars' diamonds", [&] { auto* a = Add<Root::AchievementGetStars>("s1", {100}); a->requiredStars = 1; return a; },
         [&] { h.OnLevelComplete("1_1", true, {true, true, true, false, false}); h.OnLevelComplete("1_2", true, {true, false, false, false, false}); }, 2},
        {"whole collections of any location", [&] { return Add<Root::AchievementPurchaseAllCollectibles>("all", {100}); },
         [&] { h.OnCollectiblePurchased(nullptr, false, "1_kitchen"); h.OnCollectiblePurchased(nullptr, true, "2_garden"); }, 1},
        {"the whole collection of one location, any case", [&] { auto* a = Add<Root::AchievementPurchaseAllCollectibles>("kitchen", {100}); a->_locationName = "1_Kitchen"; return a; },
         [&] { h.OnCollectiblePurchased(nullptr, true, "1_kitchen"); h.OnCollectiblePurchased(nullptr, true, "2_garden"); }, 1},
        {"cutscenes of listed types", [&] { auto* a = Add<Root::AchievementWatchCutscenes>("cs", {100}); a->levelTypes = {"TM", "Intro"}; return a; },
         [&] { h.OnCutsceneWatchedFirstTime("1_1", "TM"); h.OnCutsceneWatchedFirstTime("Intro", "Intro"); h.OnCutsceneWatchedFirstTime("4_1", "E"); }, 2},
        {"days in a row", [&] { return Add<Root::AchievementPlayConsecutiveDays>("days", {100}); },
         [&] { h.OnNewDay(false); h.OnNewDay(false); h.OnNewDay(true); h.OnNewDay(false); }, 2},
        {"wins of the day", [&] { return Add<Root::AchievementWinLevelsInDay>("day", {100}); },
         [&] { Won("1_1", true); Won("1_2", true); h.OnNewDay(false); Won("1_3", true); }, 1},
        {"wins in a row", [&] { return Add<Root::AchievementWinLevelsInRow>("row", {100}); },
         [&] { Won("1_1", true); Won("1_2", true); h.OnLevelFailed("1_3"); Won("1_3", true); }, 1},
    };
    for (const Case& c : cases) {
        Achievement* a = c.make();
        // Init has to come before the events, since an achievement that is not yet listening would
        // stay at 0.
        a->Init();
        c.events();
        EXPECT_EQ(a->Count(), c.count) << c.name;
        // The slot must hold the same number, which shows that counting also writes to the
        // profile.
        EXPECT_EQ(Saved(*a), c.count) << c.name;
        // The hub is shared by all the rows, so a finished achievement is taken off it before the
        // next row raises its events.
        a->UnsubscribeFromEvents();
    }
}

// The world's own story achievements configuration is asked at each unlock; one not started yet
// has listed nothing and counts for nothing.
TEST_F(AchievementKindsTest, AllStoryAchievementsCountOnceTheWorldsConfigurationSaysAllAreComplete) {
    engine::GameObject* storyHolder = world->CreateObject("StoryAchievementsConfig");
    auto* story = storyHolder->AddComponent<Root::StoryAchievementsConfig>();
    // The entry is already complete here, so the 0 checked below can only come from the
    // configuration not being started.
    storyHolder->AddComponent<SetStoryAchievement>()->Set("Poster one", true);
    auto* a = AddInit<Root::AchievementUnlockAllStoryAchievements>("story", {1});
    hub->OnStoryAchievementUnlocked("Poster one");
    EXPECT_EQ(a->Count(), 0) << "not started";
    // The second entry joins before Init, which does the listing, so the configuration knows both.
    // The reference is kept to complete this entry later.
    SetStoryAchievement& open = storyHolder->AddComponent<SetStoryAchievement>()->Set("Poster two", false);
    story->Init();
    hub->OnStoryAchievementUnlocked("Poster one");
    EXPECT_EQ(a->Count(), 0) << "one still open";
    // Changing the entry alone scores nothing; the unlock event that follows makes the achievement
    // ask the configuration again.
    open.Set("Poster two", true);
    hub->OnStoryAchievementUnlocked("Poster two");
    EXPECT_EQ(a->Count(), 1);
    // One point reaches the single goal of 1, so the achievement itself is announced as unlocked,
    // once.
    EXPECT_EQ(unlocked, (std::vector<Achievement*>{a}));
}

// Another world's configuration, started and complete, says nothing about this world's.
TEST_F(AchievementKindsTest, AnotherWorldsStoryAchievementsCountForNothingHere) {
    auto* a = AddInit<Root::AchievementUnlockAllStoryAchievements>("story", {1});
    {
        // The inner block destroys this world before the event is raised, so the achievement must
        // not depend on a configuration it could have met in there.
        engine::World other;
        other.CreateObject("StoryAchievementsConfig")->AddComponent<Root::StoryAchievementsConfig>()->Init();
        // Checks the premise: the second world really was the current one while its configuration
        // started. Otherwise the zero below would prove little.
        ASSERT_NE(&engine::World::Current(), world.get());
    }
    hub->OnStoryAchievementUnlocked("Poster one");
    EXPECT_EQ(a->Count(), 0);
    EXPECT_TRUE(unlocked.empty());
}

// First, replayed and failed plays of listed levels, for each condition.
TEST_F(AchievementKindsTest, CompletingLevelsCountsFirstWinsReplaysOrBothButNeverFailedPlays) {
    // Builds three achievements that differ only in title and condition, so the same plays can be
    // compared across them. The titles also keep their saved keys apart.
    auto make = [&](const char* title, Condition condition) {
        auto* a = Add<Root::AchievementCompleteLevel>(title, {100});
        a->levelNames = {"1_1", "1_2"};
        a->completeCondition = condition;
        a->Init();
        return a;
    };
    auto* first = make("first", Condition::First);
    auto* replay = make("replay", Condition::Replay);
    auto* any = make("any", Condition::Any);
    Won("1_1", true);           // first win
    Won("1_3", true);           // not listed
    // The hub call for a replay looks the same whether it was won or lost. The running level tells
    // them apart, so it is set before the event.
    UseRunningLevel(true);
    Won("1_1", false);          // replay won
    UseRunningLevel(false);
    Won("1_1", false);          // replay failed: recorded, not won
    // Of the four plays, the win on 1_3 is not listed and the last replay is lost. That leaves one
    // first win and one won replay, and Any takes both.
    EXPECT_EQ(first->Count(), 1);
    EXPECT_EQ(replay->Count(), 1);
    EXPECT_EQ(any->Count(), 2);
}

// Checks which levels an achievement looks at, and that the expected value follows the same
// choice.
TEST_F(AchievementKindsTest, LevelsAreConsideredByIdElseByMechanicAndNeverWithBothListsEmpty) {
    auto* byType = Add<Root::AchievementCompleteLevel>("tm", {100});
    byType->levelTypes = {"TM"};
    auto* none = Add<Root::AchievementCompleteLevel>("none", {100});
    auto* byName = Add<Root::AchievementCompleteLevel>("named", {100});
    byName->levelNames = {"1_2"};
    byName->levelTypes = {"TM"};  // names win over types
    for (auto* a : {byType, none, byName}) a->Init();
    // The level 1_3 has the mechanic TM, so it passes by type. The achievement that also names 1_2
    // refuses it, because its types are not consulted once names are given.
    EXPECT_TRUE(byType->IsLevelConsidered("1_3"));
    EXPECT_FALSE(none->IsLevelConsidered("1_3"));
    EXPECT_FALSE(byName->IsLevelConsidered("1_3"));
    EXPECT_TRUE(byName->IsLevelConsidered("1_2"));
    Record("1_2").completed = true;
    Record("1_3").completed = true;
    // Two TM levels are completed in the slot, so the type list expects 2, the name list finds
    // only 1_2, and the empty lists find nothing.
    EXPECT_EQ(byType->GetExpectedValue(), 2);
    EXPECT_EQ(none->GetExpectedValue(), 0);
    EXPECT_EQ(byName->GetExpectedValue(), 1);
    // A completed mark does not tell whether a level was won again, so no replays can be derived
    // from it and the expected value is 0.
    byType->completeCondition = Condition::Replay;
    EXPECT_EQ(byType->GetExpectedValue(), 0);
}

// Follows a row of wins through both ways of losing, beside a count of the day's wins that must
// not fall with it.
TEST_F(AchievementKindsTest, AFailedPlayBreaksTheRowAndSavesAndTheNextWinCountsOne) {
    UsePersistentStore();
    auto* row = AddInit<Root::AchievementWinLevelsInRow>("row", {3, 10});
    auto* day = AddInit<Root::AchievementWinLevelsInDay>("day", {10});
    // Four wins pass the first goal of 3 and leave 10 as the next one, which matters for the stage
    // check after the loss.
    for (int i = 1; i <= 4; ++i) Won("1_" + std::to_string(i), true);
    EXPECT_EQ(row->Count(), 4);
    hub->OnLevelFailed("1_4");
    EXPECT_EQ(row->Count(), 0);
    EXPECT_EQ(Saved(*row), 0);
    // The zero is read back from the store as well, so a broken row is written at once and cannot
    // return after a restart.
    EXPECT_EQ(StoredSlot()->achievements.at(row->Type()), 0);
    EXPECT_EQ(row->GetTargetStageByProgress()->goal, 10);  // the reached stage stays reached
    Won("1_1", true);
    EXPECT_EQ(row->Count(), 1);
    // A play that is recorded but lost (a retry raises no LevelFailed) breaks the row too,
    // and counts no win of the day.
    UseRunningLevel(false);
    Won("1_1", false);
    EXPECT_EQ(row->Count(), 0);
    // Four wins, then one after the failure, make 5. Losing takes nothing away from the day's
    // count.
    EXPECT_EQ(day->Count(), 5);
}

TEST_F(AchievementKindsTest, StarsOutsideALevelsThreeAreReportedAndNeverCount) {
    for (int stars : {0, 4}) {
        log.Clear();
        // The number goes into the title so that the two achievements get different saved keys.
        auto* a = Add<Root::AchievementGetStars>("bad" + std::to_string(stars), {1});
        a->requiredStars = stars;
        a->Init();
        EXPECT_TRUE(log.Contains("requiredStars " + std::to_string(stars))) << stars;
        // Every star flag is set, and the record below holds three earned stars, so only the
        // invalid setting can keep the results at 0.
        hub->OnLevelComplete("1_1", true, {true, true, true, true, true});
        Record("1_1").stars = {0, 0, 0};
        EXPECT_EQ(a->Count(), 0) << stars;
        EXPECT_EQ(a->GetExpectedValue(), 0) << stars;
    }
}

TEST_F(AchievementKindsTest, ExpectedValuesComeFromTheSavedLevels) {
    auto* stars = Add<Root::AchievementGetStars>("stars2", {10});
    // The second star is the middle entry of a record. A value of 0 or more means earned and -1
    // not earned, so 1_1 and 1_3 count and 1_2 does not: 2 in total.
    stars->requiredStars = 2;
    auto* side = Add<Root::AchievementBeatSideObjectives>("side", {10});
    auto* cutscenes = Add<Root::AchievementWatchCutscenes>("cs", {10});
    cutscenes->levelTypes = {"TM", "CS"};
    // Starting through the configuration puts the three achievements on its list, which
    // FixAchievements works through at the end.
    achievementsConfig->Init();
    Record("1_1").stars = {2, 1, -1};
    Record("1_2").stars = {0, -1, -1};
    Record("1_3").stars = {1, 0, 0};
    Record("1_1").completed = true;
    Record("1_1").diamond = 0;
    Record("1_2").diamond = 1;  // a side objective won on a level not completed: not counted
    Record("1_3").completed = true;
    // A value of 2 means watched to the end and 1 skipped. The intro of 1_1, the outro of 1_2 and
    // the game's own intro make 3.
    Record("1_1").introWatched = 2;
    Record("1_1").outroWatched = 1;  // skipped
    Record("1_2").outroWatched = 2;
    profile->SelectedSlot()->isIntroWatched = 2;
    EXPECT_EQ(stars->GetExpectedValue(), 2);
    EXPECT_EQ(side->GetExpectedValue(), 1);
    EXPECT_EQ(cutscenes->GetExpectedValue(), 3);
    cutscenes->levelTypes = {"CS"};  // the game's intro counts however few levels are listed
    EXPECT_EQ(cutscenes->GetExpectedValue(), 1);
    // Nothing has been scored so far, so the counts below come entirely from raising each
    // achievement to its expected value, with the cutscene types as last changed.
    achievementsConfig->FixAchievements();
    EXPECT_EQ(stars->Count(), 2);
    EXPECT_EQ(side->Count(), 1);
    EXPECT_EQ(cutscenes->Count(), 1);
}

}  // namespace
}  // namespace progress_test
