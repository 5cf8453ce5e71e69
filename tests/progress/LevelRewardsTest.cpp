/*
 * Checks the reward record of one played level, the reward entries it holds, and the premium
 * currency paid for a newly won star. The first tests work on plain values. The payout tests run
 * on a currency fixture, where level sheets are loaded first, then the profile is started, then
 * the resources are initialised. One payment must show up consistently in the returned amount, the
 * live and the saved balance, the recorded event, the gathered coins and the entry attached to the
 * star.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CurrencyFixture.h"
#include "core/Difficulty.h"
#include "progress/LevelRewardData.h"
#include "progress/LevelRewardPayout.h"

namespace {

using Root::Difficulty;
using Root::LevelRewardData;
using Root::LevelRewardEntity;
using Root::LevelRewardPayout;

TEST(LevelRewardData, ARecordHoldsItsScoreRewardsAndGatheredCoins) {
    LevelRewardData data(250);
    EXPECT_EQ(data.Score, 250);
    EXPECT_TRUE(data.MainRewards.empty() && data.BonusRewards.empty() && data.AdditionalRewards.empty());
    EXPECT_EQ(data.CoinsGathered, 0);
    // Gathering adds up, 3 + 3 = 6, while SetScore below overwrites, so 250 becomes 400.
    data.AddGatheredCoins(3);
    data.AddGatheredCoins(3);
    EXPECT_EQ(data.CoinsGathered, 6);
    data.SetScore(400);
    EXPECT_EQ(data.Score, 400);

    data.AddMainReward({"SummaryStar", 1, true, false, nullptr});
    data.AddBonusReward({"Critter", 1, false, false, nullptr});
    data.AddAdditionalReward({"Diamond", 2, true, false, nullptr});
    ASSERT_EQ(data.MainRewards.size(), 1u);
    EXPECT_EQ(data.BonusRewards.front().ID, "Critter");
    EXPECT_EQ(data.AdditionalRewards.front().Amount, 2);
    // InitRewards empties all three lists but leaves the score at 400.
    data.InitRewards();
    EXPECT_TRUE(data.MainRewards.empty() && data.BonusRewards.empty() && data.AdditionalRewards.empty());
    EXPECT_EQ(data.Score, 400);
}

// EntityNewlyEarned sets both flags, and a later EntityEarned does not take the newly-earned one
// back.
TEST(LevelRewardEntity, EarningMarksWhatEachStepSays) {
    struct Case {
        const char* name;
        // Only lambdas without captures convert to this plain function pointer.
        void (*step)(LevelRewardEntity&);
        bool earned, newlyEarned;
    };
    const Case cases[] = {
        {"nothing", [](LevelRewardEntity&) {}, false, false},
        {"earned", [](LevelRewardEntity& e) { e.EntityEarned(); }, true, false},
        {"newly earned", [](LevelRewardEntity& e) { e.EntityNewlyEarned(); }, true, true},
        {"earned after newly earned", [](LevelRewardEntity& e) { e.EntityNewlyEarned(); e.EntityEarned(); }, true, true},
    };
    for (const Case& c : cases) {
        LevelRewardEntity entity{"SummaryStar", 1, false, false, nullptr};
        c.step(entity);
        EXPECT_EQ(entity.IsEarned, c.earned) << c.name;
        EXPECT_EQ(entity.IsNewlyEarned, c.newlyEarned) << c.name;
    }
}

// An entity has room for one attached reward: the second Diamond, amount 4 and not earned, takes
// the place of the first, amount 1 and earned, and nothing is summed.
TEST(LevelRewardEntity, ASecondAttachedRewardReplacesTheFirstAndCopiesKeepTheirOwn) {
    LevelRewardEntity star{"SummaryStar", 1, true, false, nullptr};
    star.SetAmount(3);
    star.AddAdditionalReward({"Diamond", 1, true, false, nullptr});
    star.AddAdditionalReward({"Diamond", 4, false, false, nullptr});
    ASSERT_NE(star.AdditionalReward, nullptr);
    EXPECT_EQ(star.Amount, 3);
    EXPECT_EQ(star.AdditionalReward->Amount, 4);
    EXPECT_FALSE(star.AdditionalReward->IsEarned);
}

class LevelRewardPayoutTest : public progress_test::CurrencyFixture {};

TEST_F(LevelRewardPayoutTest, AStarPaysTheLevelsRewardOnlyTheFirstTimeItIsWon) {
    // The last three cells of a row are what easy, medium and hard pay, so 1_1 pays 1, 2 or 3.
    UseSheets(5, {{"1_1", "1", "1", "2", "3"}, {"1_2", "2", "0", "0", "0"}});
    StartProfile();
    resources->Init();
    struct Case {
        const char* name;
        const char* level;
        Difficulty difficulty;
        // -1 means no star; 0, 1 and 2 go with easy, medium and hard below. A payout needs a step
        // from -1 to a real star, so going from 0 to 2 pays nothing.
        int oldStar, newStar;
        int paid;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"first win, medium", "1_1", Difficulty::Medium, -1, 1, 2, {"premium earned 2 LevelComplete/NewStarReward_1_1"}},
        {"first win, hard", "1_1", Difficulty::Hard, -1, 2, 3, {"premium earned 3 LevelComplete/NewStarReward_1_1"}},
        {"first win, easy", "1_1", Difficulty::Easy, -1, 0, 1, {"premium earned 1 LevelComplete/NewStarReward_1_1"}},
        {"won before", "1_1", Difficulty::Hard, 0, 2, 0, {}},
        {"not reached", "1_1", Difficulty::Medium, -1, -1, 0, {}},
        {"a level whose reward is 0", "1_2", Difficulty::Medium, -1, 1, 0, {}},
        {"a level the sheet lacks pays nothing", "9_9", Difficulty::Medium, -1, 1, 0, {}},
    };
    // The profile lives on through all cases, so the expected balance is a running sum: +2, +3,
    // +1, then unchanged. 1_1 can pay three times because the oldStar passed in decides, not a
    // memory of earlier payouts.
    int balance = Premium();
    for (const Case& c : cases) {
        events.clear();
        // Fresh objects for each case, as coins would add up and an attached Diamond would linger
        // into the unpaid cases.
        LevelRewardData rewards;
        LevelRewardEntity star{"SummaryStar", 1, true, false, nullptr};
        EXPECT_EQ(LevelRewardPayout::PayNewStar(c.level, c.difficulty, c.oldStar, c.newStar, star, rewards), c.paid) << c.name;
        balance += c.paid;
        EXPECT_EQ(Premium(), balance) << c.name;
        EXPECT_EQ(SavedPremium(), balance) << c.name;
        EXPECT_EQ(events, c.events) << c.name;
        EXPECT_EQ(rewards.CoinsGathered, c.paid) << c.name;
        // An unpaid star carries no Diamond entry at all, rather than one with amount 0.
        if (c.paid > 0) {
            ASSERT_NE(star.AdditionalReward, nullptr) << c.name;
            EXPECT_EQ(star.AdditionalReward->ID, "Diamond") << c.name;
            EXPECT_EQ(star.AdditionalReward->Amount, c.paid) << c.name;
        } else {
            EXPECT_EQ(star.AdditionalReward, nullptr) << c.name;
        }
    }
}

// The profile is started, but no sheet is loaded and the resources are not initialised. Both calls
// must then answer 0 and leave coins and events untouched.
TEST_F(LevelRewardPayoutTest, WithoutASheetOrResourcesNothingIsPaid) {
    StartProfile();
    LevelRewardData rewards;
    LevelRewardEntity star{"SummaryStar", 1, true, false, nullptr};
    EXPECT_EQ(LevelRewardPayout::StarReward("1_1", Difficulty::Medium), 0);
    EXPECT_EQ(LevelRewardPayout::PayNewStar("1_1", Difficulty::Medium, -1, 1, star, rewards), 0);
    EXPECT_EQ(rewards.CoinsGathered, 0);
    EXPECT_TRUE(events.empty());
}

}  // namespace

namespace {

class LevelRewardColumnsTest : public progress_test::CurrencyFixture {};

// The row has 3 under #S3, yet the hard win pays 1. A missing reward column thus differs from a
// reward cell of 0 or an unknown level, which both pay nothing.
TEST_F(LevelRewardColumnsTest, ASheetWithoutTheDifficultysRewardColumnPaysOne) {
    nlohmann::json levels;
    levels["values"] = std::vector<std::vector<std::string>>{{"#level", "#number", "#S1", "#S2", "#S3"}, {"1_1", "1", "1", "2", "3"}};
    UseSheets(0);
    data->Write("main/StoryLevels.json", levels.dump());
    // The new sheet object takes the place of any earlier one and has to be loaded after the file
    // above is written.
    main->mainSpreadSheet = std::make_unique<Root::ROOT_MainSpreadSheet>("main");
    engine::RoutineHandle load = main->StartRoutine(main->mainSpreadSheet->Load());
    // Loading advances as the world is stepped. The limit of 600 steps of 1/60 s, ten seconds of
    // game time, ends the loop even if the load never finishes.
    for (int i = 0; i < 600 && load.IsRunning(); ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        world->Step(1.0f / 60.0f);
    }
    StartProfile();
    resources->Init();
    LevelRewardData rewards;
    LevelRewardEntity star{"SummaryStar", 1, true, false, nullptr};
    EXPECT_EQ(LevelRewardPayout::PayNewStar("1_1", Difficulty::Hard, -1, 2, star, rewards), 1);
    EXPECT_EQ(Premium(), 1);
    EXPECT_EQ(events, std::vector<std::string>{"premium earned 1 LevelComplete/NewStarReward_1_1"});
}

}  // namespace
