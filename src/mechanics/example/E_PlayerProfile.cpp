/*
 * Pays out a completed play of a level and marks its stars in the player's saved record. The
 * record comes from the game's profile, while the mechanic's model supplies the level manager,
 * which says whether the level was completed, and the core that gives the difficulty. The caller
 * gets a reward object in every case, with nothing added to it when the play earned nothing.
 */
#include "core/Difficulty.h"
#include "core/Reach.h"
#include "mechanics/example/E_Parts.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/gameplay/BaseGameplayCore.h"
#include "mechanics/gameplay/BaseLevelManager.h"
#include "progress/LevelRewardData.h"
#include "progress/LevelRewardPayout.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"

namespace Example {

std::shared_ptr<Root::LevelRewardData> E_PlayerProfile::HandleScore(const std::string& levelName) {
    auto rewards = std::make_shared<Root::LevelRewardData>();
    Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    Root::ROOT_LevelData* record = profile ? profile->GetLevelData(levelName) : nullptr;
    if (!record) return rewards;
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::GetMechanicsModel(MechanicKey());
    Mechanics::ILevelManager* levelManager = model ? model->LevelManager.Get() : nullptr;
    Mechanics::BaseGameplayCore* core = levelManager ? levelManager->MainGameplay() : nullptr;
    // profile cannot be null in the fallback, because record was read through it.
    const Root::Difficulty difficulty = core ? core->CurrentDifficulty() : profile->CurrentDifficulty();
    // A failed or given-up play earns nothing: its stars stay as an earlier win left them.
    if (!levelManager || !levelManager->IsLevelCompleted()) return rewards;
    // A star reached for the first time earns its diamond; the LevelComplete event reports it.
    auto* base = dynamic_cast<Mechanics::BaseLevelManager*>(levelManager);
    // A negative entry is a star not reached yet. With stars {-1, 1, -1}, coins 0 and 2 are
    // flagged, and all three entries then hold the current difficulty's number.
    for (size_t i = 0; i < record->stars.size(); ++i) {
        // Read before the overwrite below, since the payout takes both the old and the new value.
        const int oldStar = record->stars[i];
        if (base && oldStar < 0) base->SetCoinEarned(static_cast<int>(i), true);
        record->stars[i] = static_cast<int>(difficulty);
        Root::LevelRewardEntity entity{"SummaryStar", 1, true, false, nullptr};
        Root::LevelRewardPayout::PayNewStar(levelName, difficulty, oldStar, record->stars[i], entity, *rewards);
        rewards->AddMainReward(entity);
    }
    return rewards;
}

}  // namespace Example
