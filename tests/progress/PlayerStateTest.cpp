/*
 * Checks how a player profile keeps achievements, tutorials, locations, settings and watched
 * cutscenes, and which of those changes also write to the settings store. The fixture builds a
 * world with two levels, starts a profile on slot 0 and keeps it for the test body. Saving is
 * judged by deleting the slot's key from the store, making the change and looking whether the key
 * came back. Cutscene changes are also followed through the event hub, which announces them to
 * listeners. One test stands outside the fixture, because it needs two worlds alive at once and no
 * profile.
 */
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "progress/MissingSlotSpare.h"
#include "story/ROOT_Timeline.h"

namespace {

using progress_test::ProgressFixture;
using Root::ROOT_PlayerProfile;

class PlayerStateTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        UseKitchenLevels(2);
        profile = StartProfile();
    }
    // True when the call wrote anything to the store.
    template <class F>
    bool Saves(F&& change) {
        // The key is removed first, so its presence afterwards can only come from the change. A
        // save that writes the same content again counts too, which a comparison of the stored
        // text would miss.
        Store().DeleteKey("PlayerProfile0");
        change();
        return Store().HasKey("PlayerProfile0");
    }
    std::shared_ptr<ROOT_PlayerProfile> profile;
};

// With no slot to work on (reported), the profile answers with its world's spare value of the
// kind asked for, emptied at each ask: what one world's caller holds is not emptied by another's.
TEST(MissingSlotSpare, EachWorldHasItsOwnSpareValuesEmptiedAtEachAsk) {
    using Achievements = Root::InsertionOrderedMap<std::string, int>;
    engine::World first;
    Achievements& achievements = Root::SpareForMissingSlot<Achievements>();
    std::vector<std::string>& tutorials = Root::SpareForMissingSlot<std::vector<std::string>>();
    achievements["chef"] = 3;
    tutorials.push_back("tut_move");
    {
        // The newer world answers while it is alive, and its empty values must not come from
        // clearing those of the first world.
        engine::World second;
        EXPECT_NE(&Root::SpareForMissingSlot<Achievements>(), &achievements);
        EXPECT_TRUE(Root::SpareForMissingSlot<Achievements>().empty());
        EXPECT_TRUE(Root::SpareForMissingSlot<std::vector<std::string>>().empty());
    }
    EXPECT_EQ(achievements.count("chef"), 1u);
    EXPECT_EQ(tutorials, std::vector<std::string>{"tut_move"});
    // With the second world gone, this ask reaches the first world's value again and empties it in
    // place, so the older reference sees the loss on the next line.
    EXPECT_TRUE(Root::SpareForMissingSlot<Achievements>().empty()) << "asked again: nothing written through it is read back";
    EXPECT_TRUE(achievements.empty());
}

TEST_F(PlayerStateTest, AchievementScoresAddUpAndCanBeSet) {
    profile->AddAchievementScore("chef", 2);
    profile->AddAchievementScore("chef", 2);
    EXPECT_EQ(profile->GetAchievements()["chef"], 4);
    profile->SetAchievementScore("chef", 1);
    EXPECT_EQ(profile->GetAchievements()["chef"], 1);
}

TEST_F(PlayerStateTest, StageRewardsStartBeforeTheFirstStage) {
    // -1 stands for no stage taken, because 0 is already the first stage: the first increase goes
    // from -1 to 0, the second from 0 to 1.
    EXPECT_EQ(profile->GetStageRewardTakenOfAchievement("chef"), -1);
    profile->IncreaseStageRewardTakenOfAchievement("chef");
    EXPECT_EQ(profile->GetStageRewardTakenOfAchievement("chef"), 0);
    profile->IncreaseStageRewardTakenOfAchievement("chef");
    EXPECT_EQ(profile->GetStageRewardTakenOfAchievement("chef"), 1);
    profile->SetStageRewardTakenOfAchievement("waiter", 3);
    EXPECT_EQ(profile->GetStageRewardTakenOfAchievement("waiter"), 3);
    EXPECT_TRUE(log.Contains("achivement stage does not exist! adding to the array!", engine::LogLevel::Error));
}

TEST_F(PlayerStateTest, StoryAchievementsAreLeftOutUnlessAskedFor) {
    for (const char* key : {"StoryAchievementFirstDay", "chef", "waiter"}) profile->UnlockAchievement(key);
    auto others = profile->GetUnlockedAchievements(false);
    EXPECT_EQ(std::vector<std::string>(others.begin(), others.end()), (std::vector<std::string>{"chef", "waiter"}));
    // The returned set is a copy: the profile still counts 3 unlocked achievements afterwards, not
    // 4.
    others.Add("extra");
    EXPECT_EQ(profile->GetUnlockedAchievements(true).Size(), 3u);
    profile->OnAchievementSeen("StoryAchievementFirstDay");
    EXPECT_TRUE(profile->GetSeenAchievements(false).Empty());
    EXPECT_EQ(profile->GetSeenAchievements(true).Size(), 1u);
}

TEST_F(PlayerStateTest, OperationsSaveExactlyWhereExpected) {
    struct Case {
        const char* name;
        std::function<void()> change;
        bool saves;
    };
    // The rows share one profile and run in order. The second "tut_1" row saves nothing only
    // because the row before it has already recorded that tutorial, so the two must not be
    // swapped.
    const std::vector<Case> cases = {
        {"unlock achievement", [&] { profile->UnlockAchievement("a"); }, true},
        {"achievement seen", [&] { profile->OnAchievementSeen("a"); }, true},
        {"add score", [&] { profile->AddAchievementScore("a", 1); }, false},
        {"seen item", [&] { profile->AddSeenItem("pot", "new"); }, false},
        {"new UI tutorial", [&] { profile->SetSeenUITutorial("tut_1"); }, true},
        {"UI tutorial again", [&] { profile->SetSeenUITutorial("tut_1"); }, false},
        {"discover", [&] { profile->DiscoverLocation("1_kitchen"); }, true},
        {"purchase", [&] { profile->PurchaseCollectible("vase"); }, true},
        {"cheapest price", [&] { profile->SetCheapestCollectiblePrice(40); }, true},
        {"hints", [&] { profile->SetCurrentShowHints(false); }, true},
        {"event tutorials", [&] { profile->SetCurrentShowEventTutorials(false); }, true},
        {"music", [&] { profile->SetCurrentPlayMusic(false); }, true},
        {"sound", [&] { profile->SetCurrentPlaySound(false); }, true},
        {"game intro", [&] { profile->SetGameIntroCutsceneAsWatched(2); }, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Saves(c.change), c.saves) << c.name;
    EXPECT_EQ(profile->GetSeenUITutorials(), std::vector<std::string>{"tut_1"});
    EXPECT_TRUE(profile->IsLocationDiscovered("1_kitchen"));
    EXPECT_TRUE(profile->IsAnyLocationDiscovered({"2_mine", "1_kitchen"}));
    EXPECT_FALSE(profile->IsAnyLocationDiscovered({"2_mine"}));
    EXPECT_FALSE(profile->GetCurrentPlayMusic());
    EXPECT_EQ(profile->GetCheapestCollectiblePrice(), 40);
}

TEST_F(PlayerStateTest, WatchedStatesOnlyRise) {
    profile->SetGameIntroCutsceneAsWatched(2);
    profile->SetGameIntroCutsceneAsWatched(1);
    EXPECT_EQ(profile->SelectedSlot()->isIntroWatched, 2);

    std::vector<std::tuple<std::string, int, int>> watched;
    hub->CutsceneWatched.Add([&](const std::string& id, Root::ROOT_TimelineData*, int state, int step) {
        watched.emplace_back(id, state, step);
    });
    auto* outro = world->CreateObject("outro")->AddComponent<Root::ROOT_Timeline>();
    outro->timelineType = Root::ROOT_Timeline::TimelineType::Outro;
    // The second call offers state 1 after 2. The stored state stays at 2, yet the listener hears
    // both calls, so an announcement does not prove that the state rose. The timeline's type picks
    // the field, which leaves introWatched at 0.
    profile->SetCutsceneAsWatched("1_1", outro, 2, 7);
    profile->SetCutsceneAsWatched("1_1", outro, 1, 3);
    EXPECT_EQ(profile->GetLevelData("1_1")->outroWatched, 2);
    EXPECT_EQ(profile->GetLevelData("1_1")->introWatched, 0);
    EXPECT_EQ(watched.size(), 2u);

    watched.clear();
    // The fixture made only "1_1" and "1_2", so "9_9" has no level data to change: nothing is
    // saved or announced. A null timeline is likewise not announced.
    EXPECT_FALSE(Saves([&] { profile->SetCutsceneAsWatched("9_9", outro, 2, 1); }));
    profile->SetCutsceneAsWatched("1_1", nullptr, 2, 1);
    EXPECT_TRUE(watched.empty());
}

}  // namespace
