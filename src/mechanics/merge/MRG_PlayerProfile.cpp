/*
 * Works out what a finished level earned and records it. HandleScore collects side, main and
 * additional rewards into one LevelRewardData, then adds the gathered coins and credits them to
 * the player's resources. Main and side objectives follow one scheme: an entity is earned when its
 * objective is complete, and newly earned only when the saved record held a negative value before.
 * The saved value is the highest difficulty at which the objective was completed.
 */
#include "mechanics/merge/MRG_PlayerProfile.h"

#include <algorithm>

#include "core/Difficulty.h"
#include "core/Reach.h"
#include "framework/MRG_LevelData.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/gameplay/BaseGameplayCore.h"
#include "mechanics/gameplay/BaseLevelManager.h"
#include "mechanics/gameplay/ROOT_Objective.h"
#include "mechanics/merge/MRG_LevelManager.h"
#include "mechanics/merge/MRG_LevelObjectives.h"
#include "progress/LevelData.h"
#include "progress/LevelRewardData.h"
#include "progress/LevelRewardPayout.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ResourcesManager.h"
#include "progress/ROOT_Slot.h"

namespace Merge {

namespace {

using Order = MRG_LevelObjectives::ObjectiveOrderEnum;

Mechanics::BaseGameplayCore* CurrentMainGameplay() {
    Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    return levelManager ? levelManager->MainGameplay() : nullptr;
}

int PlayedDifficulty() {
    // The running gameplay's difficulty comes first, the profile's is the fallback, and Medium is
    // used when neither exists.
    if (const Mechanics::BaseGameplayCore* core = CurrentMainGameplay()) return static_cast<int>(core->CurrentDifficulty());
    const Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    return static_cast<int>(profile ? profile->CurrentDifficulty() : Root::Difficulty::Medium);
}

// The LevelComplete flags of the current level's manager.
void MarkCoinEarned(int index) {
    // A level manager of another type, or none, leaves the cast null and no flag is set.
    if (auto* levelManager = dynamic_cast<Mechanics::BaseLevelManager*>(Mechanics::MechanicsConnector::CurrentLevelManager()))
        levelManager->SetCoinEarned(index, true);
}

// A replay at an easier difficulty keeps what was earned before.
bool Raise(int& stored, int difficulty) {
    // With 2 stored, difficulty 1 or 2 changes nothing and returns false; with -1 stored,
    // difficulty 0 is saved and returns true.
    if (stored >= difficulty) return false;
    stored = difficulty;
    return true;
}

}  // namespace

MRG_LevelData* MRG_PlayerProfile::GetLevelData(const std::string& levelName) {
    Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    Root::ROOT_Slot* slot = profile ? profile->SelectedSlot() : nullptr;
    if (!slot) return nullptr;
    auto it = slot->levelsDatas.find(levelName);
    if (it == slot->levelsDatas.end() || !it->second) return nullptr;
    // The cast gives null for a level whose data belongs to another mechanic, so callers must
    // check the result.
    return dynamic_cast<MRG_LevelData*>(it->second->MechanicData());
}

std::shared_ptr<Root::LevelRewardData> MRG_PlayerProfile::HandleScore(const std::string& levelName) {
    auto rewards = std::make_shared<Root::LevelRewardData>();
    // An empty name skips the objective rewards, but the coins below are still handled.
    if (!levelName.empty()) {
        HandleSideObjectives(levelName, *rewards);
        HandleMainObjective(levelName, *rewards);
        HandleAdditionalRewards(levelName, *rewards);
    }
    const Mechanics::BaseGameplayCore* core = CurrentMainGameplay();
    const int coins = core ? core->score : 0;
    rewards->AddGatheredCoins(coins);
    // The core profile marks the level's score handled after this returns: a second call for
    // the same level credits nothing.
    const Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    // Only the credit depends on this check; the returned rewards list the coins either way.
    if (profile && !profile->HandledScoreForLevel())
        if (Root::ROOT_ResourcesManager* resources = Root::Reach<Root::ROOT_ResourcesManager>())
            resources->AddValueToResource(COINS_RESOURCE, coins, Root::LevelRewardPayout::SOURCE_TYPE,
                                          COINS_SOURCE_PREFIX + levelName);
    return rewards;
}

void MRG_PlayerProfile::HandleMainObjective(const std::string& levelName, Root::LevelRewardData& rewards) {
    const MRG_LevelObjectives* objectives = MRG_LevelManager::LevelObjectives();
    // Leaving here for a level without a main objective also keeps IsMainObjectiveCompleted from
    // logging its error.
    if (!objectives || !objectives->GetObjective(Order::MAIN)) return;
    Root::LevelRewardEntity star{"SummaryStar", 1, false, false, nullptr};
    Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    Root::ROOT_LevelData* record = profile ? profile->GetLevelData(levelName) : nullptr;
    if (objectives->IsMainObjectiveCompleted()) {
        star.EntityEarned();
        if (record && !record->stars.empty()) {
            // Must be read before Raise overwrites the value. From -1, difficulty 1 stores 1 and
            // counts as newly earned; a later win at 2 stores 2 but sets off no coin flag or
            // animation.
            const bool first = record->stars.front() < 0;
            if (Raise(record->stars.front(), PlayedDifficulty()) && first) {
                star.EntityNewlyEarned();
                MarkCoinEarned(Mechanics::BaseGameplayCore::STAR_1_DIAMOND_INDEX);
                MRG_LevelManager::CurrentGrindingLevelScoreAnimationData().AnimateStar(true);
            }
        }
    }
    // Added even when not earned, so the rewards still contain the star in its unearned state.
    rewards.AddMainReward(star);
}

void MRG_PlayerProfile::HandleSideObjectives(const std::string& levelName, Root::LevelRewardData& rewards) {
    const MRG_LevelObjectives* objectives = MRG_LevelManager::LevelObjectives();
    if (!objectives) return;
    MRG_LevelData* record = GetLevelData(levelName);
    // The same number selects the objective, its place in sideObjectives and the side to animate,
    // so the three must stay aligned.
    for (int i = 0; i < 3; ++i) {
        const Root::ROOT_Objective* objective = objectives->GetObjective(static_cast<Order>(i));
        if (!objective) continue;
        Root::LevelRewardEntity entity{"Objective", 1, false, false, nullptr};
        if (objective->IsComplete()) {
            entity.EntityEarned();
            const size_t index = static_cast<size_t>(i);
            // Without a record or a place in it, a completed objective is still earned, but never
            // newly earned.
            if (record && index < record->sideObjectives.size()) {
                const bool first = record->sideObjectives[index] < 0;
                if (Raise(record->sideObjectives[index], PlayedDifficulty()) && first) {
                    entity.EntityNewlyEarned();
                    MarkCoinEarned(Mechanics::BaseGameplayCore::SIDE_OBJECTIVE_DIAMOND_INDEX);
                    MRG_LevelManager::CurrentGrindingLevelScoreAnimationData().AnimateSideByIndex(i);
                }
            }
        }
        // Reached for each objective that exists, complete or not; missing ones add no entry.
        rewards.AddBonusReward(entity);
    }
}

}  // namespace Merge
