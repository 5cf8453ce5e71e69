// The merge level flow driven through the calls the level launcher makes, on a real profile,
// with the level's objectives handed over as the objectives manager hands them.
#include <string>
#include <vector>

#include <optional>

#include "content/ContentTestSupport.h"
#include "content/ROOT_LevelSheetData.h"
#include "core/Difficulty.h"
#include "framework/MRG_LevelData.h"
#include "mechanics/merge/MRG_ConfigManager.h"
#include "mechanics/merge/MRG_LevelSoftFailsSheet.h"
#include "mechanics/merge/MRG_MainConfig.h"
#include "mechanics/merge/MergeLevelFixture.h"
#include "mechanics/merge/MergeTestSupport.h"
#include "mechanics/gameplay/BaseLevelManager.h"
#include "progress/LevelRewardData.h"
#include "progress/ROOT_LevelData.h"
#include "progress/SlotJsonConverter.h"

namespace {

using merge_test::MergeLevelFixture;

class MergeLevelFlowTest : public MergeLevelFixture {};

// The object is asserted to be off first, so the active state seen afterwards can only come from
// reading MainGameplay.
TEST_F(MergeLevelFlowTest, ReadingTheMainGameplaySwitchesItsObjectOn) {
    ASSERT_FALSE(core->GetGameObject().ActiveSelf());
    EXPECT_EQ(levelManager->MainGameplay(), core);
    EXPECT_TRUE(core->GetGameObject().ActiveSelf());
    // Switched off again, the next read switches it back on without searching anew.
    core->GetGameObject().SetActive(false);
    EXPECT_EQ(levelManager->MainGameplay(), core);
    EXPECT_TRUE(core->GetGameObject().ActiveSelf());
}

TEST_F(MergeLevelFlowTest, AWonLevelIsRecordedThroughTheSharedCompletion) {
    // The difficulty is set before the level starts, and its number is what the star and the side
    // objectives are expected to hold afterwards.
    profile->SetCurrentDifficulty(Root::Difficulty::Hard);
    PlayToGameplay();
    EXPECT_TRUE(levelManager->MergeManagersLoaded);
    core->AddScore(7, nullptr, true, false);
    objectives->Reach(Order::SIDE_1);
    // SIDE_2 is left out on purpose of the expected lists: reaching SIDE_1 and SIDE_3 must give
    // {hard, -1, hard}, which shows that each objective keeps its own slot and that -1 marks one
    // not earned.
    objectives->Reach(Order::SIDE_3);
    objectives->Reach(Order::MAIN);
    ASSERT_TRUE(levelManager->IsLevelCompleted());
    LeaveGameplay();

    const int hard = static_cast<int>(Root::Difficulty::Hard);
    Root::ROOT_LevelData* record = profile->GetLevelData("2_1");
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->completed);
    EXPECT_EQ(record->stars.front(), hard);
    EXPECT_EQ(record->bestScore, 7);
    // The merge record is separate from the shared one: completion, star and best score sit in the
    // shared record, side objectives in the merge record, and one win has to update both.
    Merge::MRG_LevelData* mergeRecord = Merge::MRG_PlayerProfile::GetLevelData("2_1");
    ASSERT_NE(mergeRecord, nullptr);
    EXPECT_EQ(mergeRecord->sideObjectives, (std::vector<int>{hard, -1, hard}));
    EXPECT_TRUE(profile->IsLevelUnlocked("2_2"));
    EXPECT_EQ(completed, std::vector<std::string>{"2_1"});
    EXPECT_EQ(completedCoins, (std::vector<bool>{true, false, false, false, true}));
    EXPECT_EQ(Coins(), 7);
    // A single entry means one credit. It joins the amount and the source, and the source ends
    // with the level's name: score 7 on 2_1 gives "7 LevelComplete/MergeReward_2_1".
    EXPECT_EQ(earned, std::vector<std::string>{"7 LevelComplete/MergeReward_2_1"});

    // What reached the save, as the next start reads it.
    auto slot = Root::SlotJsonConverter::Deserialize(Store().GetString("PlayerProfile0"));
    ASSERT_TRUE(slot);
    const auto& saved = slot->levelsDatas.at("2_1");
    EXPECT_TRUE(saved->RootData().completed);
    // The cast checks that the mechanic's part of the save came back as the merge type; data
    // restored as another type would give null and stop the test at the next assertion.
    auto* savedMerge = dynamic_cast<Merge::MRG_LevelData*>(saved->MechanicData());
    ASSERT_NE(savedMerge, nullptr);
    EXPECT_EQ(savedMerge->sideObjectives, (std::vector<int>{hard, -1, hard}));

    // The summary's record: the star, the three side objectives, the coins.
    auto rewards = levelManager->CollectRewards();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->Score, 7);
    EXPECT_EQ(rewards->CoinsGathered, 7);
    // The size is asserted, not just expected, because the next lines index the first element.
    ASSERT_EQ(rewards->MainRewards.size(), 1u);
    EXPECT_EQ(rewards->MainRewards[0].ID, "SummaryStar");
    EXPECT_TRUE(rewards->MainRewards[0].IsNewlyEarned);
    ASSERT_EQ(rewards->BonusRewards.size(), 3u);
    std::vector<bool> sideEarned;
    for (const auto& side : rewards->BonusRewards) {
        EXPECT_EQ(side.ID, "Objective");
        sideEarned.push_back(side.IsEarned);
    }
    EXPECT_EQ(sideEarned, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(Merge::MRG_LevelManager::CurrentGrindingLevelScoreAnimationData().AnimatingStar);
    // Sides count from zero here, so 2 is SIDE_3, which was reached in this run.
    EXPECT_TRUE(Merge::MRG_LevelManager::CurrentGrindingLevelScoreAnimationData().AnimatingSide(2));
}

TEST_F(MergeLevelFlowTest, AReplayAtAnEasierDifficultyKeepsWhatWasEarned) {
    // This pointer is taken before the level is played and read again after it, so the test also
    // relies on the flow updating the record in place instead of replacing it.
    Merge::MRG_LevelData* mergeRecord = Merge::MRG_PlayerProfile::GetLevelData("2_1");
    ASSERT_NE(mergeRecord, nullptr);
    const int hard = static_cast<int>(Root::Difficulty::Hard);
    profile->GetLevelData("2_1")->stars.front() = hard;
    // Seeds a past run at Hard with only the first side objective earned. This must precede the
    // play-through, which is compared against it.
    mergeRecord->sideObjectives = {hard, -1, -1};
    profile->SetCurrentDifficulty(Root::Difficulty::Easy);
    PlayToGameplay();
    objectives->Reach(Order::SIDE_1);
    objectives->Reach(Order::SIDE_2);
    objectives->Reach(Order::MAIN);
    LeaveGameplay();

    EXPECT_EQ(profile->GetLevelData("2_1")->stars.front(), hard);
    // Each slot keeps its better result. Slot 0 was reached again at Easy but stays at Hard, slot
    // 1 goes from -1 to Easy as a first success, and slot 2 was never reached and stays -1.
    EXPECT_EQ(mergeRecord->sideObjectives, (std::vector<int>{hard, static_cast<int>(Root::Difficulty::Easy), -1}));
    auto rewards = levelManager->CollectRewards();
    ASSERT_EQ(rewards->MainRewards.size(), 1u);
    EXPECT_TRUE(rewards->MainRewards[0].IsEarned);
    // The star still counts as earned, but not as new, because the record already held it before
    // this run.
    EXPECT_FALSE(rewards->MainRewards[0].IsNewlyEarned);
}

TEST_F(MergeLevelFlowTest, ALevelLeftBeforeItsMainObjectiveIsNotRecorded) {
    PlayToGameplay();
    core->AddScore(4, nullptr, true, false);
    // A side objective and some score are gathered before leaving, so the checks below show that
    // both are dropped without the main objective, not merely that there was nothing to record.
    objectives->Reach(Order::SIDE_1);
    EXPECT_FALSE(levelManager->IsLevelCompleted());
    LeaveGameplay();

    EXPECT_FALSE(profile->GetLevelData("2_1")->completed);
    // A negative star means the level has not been won at any difficulty; the tests compare with
    // zero and do not depend on the exact number.
    EXPECT_LT(profile->GetLevelData("2_1")->stars.front(), 0);
    EXPECT_EQ(Merge::MRG_PlayerProfile::GetLevelData("2_1")->sideObjectives, (std::vector<int>{-1, -1, -1}));
    EXPECT_FALSE(profile->IsLevelUnlocked("2_2"));
    EXPECT_TRUE(completed.empty());
    EXPECT_TRUE(earned.empty());
    // The summary is not shown for it; its record is the empty one of the gameplay's start.
    EXPECT_TRUE(levelManager->CollectRewards()->MainRewards.empty());
}

TEST_F(MergeLevelFlowTest, AForcedCompletionIsRecordedWithoutTheMainObjective) {
    PlayToGameplay();
    // The second argument forces the completion. No objective is reached in this test, so the
    // record can only come from that flag.
    levelManager->CompleteLevel("2_1", true);
    EXPECT_TRUE(profile->GetLevelData("2_1")->completed);
    EXPECT_EQ(completed, std::vector<std::string>{"2_1"});
}

TEST_F(MergeLevelFlowTest, HandlingTheScoreTwiceCreditsTheCoinsOnce) {
    PlayToGameplay();
    core->AddScore(5, nullptr, true, false);
    objectives->Reach(Order::MAIN);

    // HandleScore is called directly, without leaving gameplay, so these two calls are the ones
    // that could credit. Both results must report 5 coins while the balance rises once, to 5 and
    // not 10.
    auto first = Mechanics::BaseLevelManager::HandleScore("2_1");
    auto second = Mechanics::BaseLevelManager::HandleScore("2_1");

    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->CoinsGathered, 5);
    EXPECT_EQ(second->CoinsGathered, 5);
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(earned, std::vector<std::string>{"5 LevelComplete/MergeReward_2_1"});
}

TEST_F(MergeLevelFlowTest, ABlankLevelNameStillCreditsTheCoins) {
    PlayToGameplay();
    core->AddScore(3, nullptr, true, false);
    objectives->Reach(Order::MAIN);
    objectives->Reach(Order::SIDE_1);

    // The blank name matches no level, so there are no stars or objectives to report, yet the
    // score of 3 is still paid out. The profile object is built on the spot, so the score must
    // reach it through shared state.
    auto rewards = Merge::MRG_PlayerProfile().HandleScore("");

    EXPECT_TRUE(rewards->MainRewards.empty());
    EXPECT_TRUE(rewards->BonusRewards.empty());
    EXPECT_EQ(rewards->CoinsGathered, 3);
    EXPECT_EQ(earned, std::vector<std::string>{"3 LevelComplete/MergeReward_"});
    // Level 2_1 stays untouched although its main and first side objectives were reached: the
    // record follows the name passed in, not the level being played.
    EXPECT_LT(profile->GetLevelData("2_1")->stars.front(), 0);
    EXPECT_EQ(Merge::MRG_PlayerProfile::GetLevelData("2_1")->sideObjectives, (std::vector<int>{-1, -1, -1}));
}

TEST_F(MergeLevelFlowTest, PausingStopsTheGameClockAndResumingStartsIt) {
    PlayToGameplay();
    // The argument says whether the game should run, so false pauses and true resumes.
    levelManager->PauseGame(false);
    EXPECT_EQ(world->GetTime().TimeScale(), 0.0f);
    levelManager->PauseGame(true);
    EXPECT_EQ(world->GetTime().TimeScale(), 1.0f);
}

TEST_F(MergeLevelFlowTest, EndLevelLeavesGameplayAfterSixTenthsOfASecondOfGameTime) {
    PlayToGameplay();
    levelManager->EndLevel();
    levelManager->EndLevel();  // a second call while one waits adds no second transition
    // Half a second is short of the 0.6 second wait; the further 0.2 brings the total to 0.7 and
    // passes it.
    Advance(0.5f);
    EXPECT_TRUE(launcher->calls.empty());
    Advance(0.2f);
    EXPECT_EQ(launcher->calls, std::vector<std::string>{"OnTransition"});
}

TEST_F(MergeLevelFlowTest, EndLevelWaitsWhileAPausingPopupIsOpen) {
    PlayToGameplay();
    levelManager->PauseGame(false);
    levelManager->EndLevel();
    // Two seconds go by with the time scale at zero, so none of it counts towards the wait. After
    // resuming, 0.5 is still too little and 0.7 is enough, which shows the full 0.6 seconds was
    // left.
    Advance(2.0f);
    EXPECT_TRUE(launcher->calls.empty());
    levelManager->PauseGame(true);
    Advance(0.5f);
    EXPECT_TRUE(launcher->calls.empty());
    Advance(0.2f);
    EXPECT_EQ(launcher->calls, std::vector<std::string>{"OnTransition"});
}

TEST_F(MergeLevelFlowTest, ClearingForgetsTheManagersAndTheScore) {
    PlayToGameplay();
    core->AddScore(9, nullptr, true, false);
    // Set by hand so that Clear has an active state to reset; otherwise the check below could pass
    // without it doing anything.
    core->IsActive = true;
    levelManager->Clear();
    EXPECT_FALSE(levelManager->MergeManagersLoaded);
    EXPECT_EQ(core->score, 0);
    EXPECT_FALSE(core->IsActive);
    EXPECT_FALSE(core->Interrupted());
}

TEST_F(MergeLevelFlowTest, ReloadingClearsAFrameLaterAndMakesTheCoreCurrent) {
    PlayToGameplay();
    core->AddScore(2, nullptr, true, false);
    engine::RoutineHandle reload = levelManager->StartRoutine(levelManager->ReloadData());
    // Starting the routine must not clear anything at once. The managers still count as loaded
    // here, and only the frames stepped next carry the routine to its end.
    EXPECT_TRUE(levelManager->MergeManagersLoaded);
    world->Step(1.0f / 60.0f);
    world->Step(1.0f / 60.0f);
    EXPECT_FALSE(reload.IsRunning());
    EXPECT_FALSE(levelManager->MergeManagersLoaded);
    EXPECT_EQ(core->score, 0);
    EXPECT_EQ(levelManager->CurrGameplay(), core);
}

TEST_F(MergeLevelFlowTest, TheLocationRowInitialisationUnlocksTheLevelUnlessACutsceneStandsAlone) {
    levelManager->UpdateData(launcher->Session());
    // Locked by hand, so that a later unlocked state can only come from Init.
    profile->GetLevelData("2_1")->unlocked = false;
    launcher->standalone = true;
    // The row is default-built and the standalone flag is on: the level stays locked, but the core
    // still becomes the current gameplay.
    levelManager->Init(Root::ROOT_LevelSheetData{});
    EXPECT_FALSE(profile->GetLevelData("2_1")->unlocked);
    EXPECT_EQ(levelManager->CurrGameplay(), core);

    // Only the flag changes between the two Init calls, so the unlocking, the played animation
    // mark and the last played level all hang on it.
    launcher->standalone = false;
    levelManager->Init(Root::ROOT_LevelSheetData{});
    EXPECT_TRUE(profile->GetLevelData("2_1")->unlocked);
    EXPECT_TRUE(profile->GetLevelData("2_1")->unlockAnimationPlayed);
    EXPECT_EQ(profile->LastPlayedLevel(), std::optional<std::string>("2_1"));
}

TEST_F(MergeLevelFlowTest, AddingScoreRaisesScoreAddedWithTheAmount) {
    std::vector<int> added;
    hub->ScoreAdded.Add([&added](int amount) { added.push_back(amount); });
    core->AddScore(3, nullptr, false, false);
    core->AddScore(4, nullptr, false, false);
    EXPECT_EQ(core->score, 7);
    // Listeners get the amount of each call, not the running total: 3 then 4, where totals would
    // be 3 then 7.
    EXPECT_EQ(added, (std::vector<int>{3, 4}));
}

}  // namespace

namespace {

using merge_test::MergeLevelFixture;

// Writes small level sheets into a scratch folder and runs the real loading over them, so the
// tests can leave out the grid or rename the settings worksheet.
class MergeLevelSheetsFlowTest : public MergeLevelFixture {
protected:
    // The caller owns the scratch data and keeps it for its checks. Without the grid, 1.json is
    // simply not written, while the other three sheets are still there. The settings name decides
    // only the file name; the contents stay a board of 2 by 1.
    void Load(content_test::ScratchData& data, bool withGrid, const std::string& settings = "LevelSettings") {
        data.Write("orchard_gameplay/" + settings + ".json",
                   MergeTest::Export({{"#object", "#1"}, {"boardWidth", "2"}, {"boardHeight", "1"}}));
        // The first row is the header, so the grid has one row of two cells, which agrees with the
        // width of 2 and height of 1 in the settings.
        if (withGrid) data.Write("orchard_gameplay/1.json", MergeTest::Export({{"A", "B"}, {"apple1", "pear1(2)"}}));
        data.Write("orchard_gameplay/LevelSoftFails.json", MergeTest::Export({{"#item", "#1"}, {"apple1", "2"}}));
        // This sheet has a header and no rows; the loaded modifiers are still expected to be
        // non-null.
        data.Write("orchard_gameplay/LevelModifiers.json", MergeTest::Export({{"#object", "#parameter", "#1"}}));
        // Loading is a routine, so it is driven to its end here and callers can check results
        // straight away. The "1" names the grid worksheet written above.
        MergeTest::RunToEnd(*world, levelManager->LoadLevelSheets("2_1", "orchard_gameplay", "1", true));
    }
};

TEST_F(MergeLevelSheetsFlowTest, TheLevelsSheetsLoadAndItsGridMakesTheGameplaySheetValid) {
    // Checked before loading as well, so the later true is owed to the sheets.
    EXPECT_FALSE(levelManager->GameplaySheetValid());
    content_test::ScratchData data(*world, "merge_flow_sheets");
    Load(data, true);
    ASSERT_NE(levelManager->LevelDataSheet(), nullptr);
    EXPECT_EQ(levelManager->BoardLevelDataSheet(), levelManager->LevelDataSheet());
    EXPECT_TRUE(levelManager->GameplaySheetValid());
    int width = 0, height = 0;
    ASSERT_TRUE(levelManager->BoardLevelSize(width, height));
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 1);
    ASSERT_NE(levelManager->LevelSoftFailsSheet(), nullptr);
    EXPECT_EQ(levelManager->LevelSoftFailsSheet()->Values().at("apple1"), "2");
    ASSERT_NE(levelManager->LevelSettingsSheet(), nullptr);
    // The base's modifiers follow the merge sheets.
    EXPECT_NE(levelManager->LevelModifiers(), nullptr);
}

TEST_F(MergeLevelSheetsFlowTest, TheMainConfigurationNamesTheSettingsWorksheet) {
    engine::GameObject* managers = world->CreateObject("Mechanic_MRG_Config");
    managers->AddComponent<Merge::MRG_ConfigManager>();
    // No LevelSettings file is written in this test, so a loader that ignored this name would find
    // no settings.
    managers->AddComponent<Merge::MRG_MainConfig>()->LevelSettingsWorksheet = "OrchardSettings";
    world->Step(1.0f / 60.0f);
    content_test::ScratchData data(*world, "merge_flow_named");
    Load(data, true, "OrchardSettings");
    EXPECT_TRUE(levelManager->GameplaySheetValid());
}

TEST_F(MergeLevelSheetsFlowTest, ALevelWithoutItsGridHasNoValidGameplaySheet) {
    content_test::ScratchData data(*world, "merge_flow_no_grid");
    Load(data, false);
    // The sheet object exists even when its grid is absent, so a non-null pointer is no proof of a
    // playable level; GameplaySheetValid is the check that tells.
    ASSERT_NE(levelManager->LevelDataSheet(), nullptr);
    EXPECT_FALSE(levelManager->GameplaySheetValid());
}

}  // namespace
