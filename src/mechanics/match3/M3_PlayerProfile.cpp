/*
 * Turns a finished duel into its rewards: HandleScore fills one reward object through four steps
 * and returns it. The main objective step also raises the star stored in the player's level
 * record, and the score step also pays the coins into the wallet. The side and additional steps
 * are empty hooks for subclasses. The level manager, core and profile are looked up on each use,
 * and each may be absent.
 */
#include "mechanics/match3/M3_PlayerProfile.h"

#include "core/Difficulty.h"
#include "core/Reach.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/gameplay/BaseGameplayCore.h"
#include "mechanics/gameplay/BaseLevelManager.h"
#include "progress/LevelRewardData.h"
#include "progress/LevelRewardPayout.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ResourcesManager.h"

namespace Match3 {

namespace {

Mechanics::ILevelManager* CurrentLevelManager() { return Mechanics::MechanicsConnector::CurrentLevelManager(); }

Mechanics::BaseGameplayCore* CurrentMainGameplay() {
    Mechanics::ILevelManager* levelManager = CurrentLevelManager();
    return levelManager ? levelManager->MainGameplay() : nullptr;
}

// The running core's difficulty comes first, then the profile's, then Medium, so there is a value
// to store even when neither is present.
int PlayedDifficulty() {
    if (const Mechanics::BaseGameplayCore* core = CurrentMainGameplay()) return static_cast<int>(core->CurrentDifficulty());
    const Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    return static_cast<int>(profile ? profile->CurrentDifficulty() : Root::Difficulty::Medium);
}

}  // namespace

std::shared_ptr<Root::LevelRewardData> M3_PlayerProfile::HandleScore(const std::string& levelName) {
    auto rewards = std::make_shared<Root::LevelRewardData>();
    HandleSideObjectives(levelName, *rewards);
    HandleMainObjective(levelName, *rewards);
    HandleAdditionalRewards(levelName, *rewards);
    HandleResultScore(levelName, *rewards);
    return rewards;
}

void M3_PlayerProfile::HandleMainObjective(const std::string& levelName, Root::LevelRewardData& rewards) {
    // The shared completion marks the level completed once its first star is reached: a won
    // duel reaches it, at the difficulty it was played at (a replay at an easier one keeps more).
    const Mechanics::ILevelManager* levelManager = CurrentLevelManager();
    // The star joins the rewards whether earned or not, so a lost duel still lists it, unearned.
    Root::LevelRewardEntity star{"SummaryStar", 1, false, false, nullptr};
    if (debugCompletion || (levelManager && levelManager->IsLevelCompleted())) {
        star.EntityEarned();
        Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
        Root::ROOT_LevelData* record = profile ? profile->GetLevelData(levelName) : nullptr;
        if (record && !record->stars.empty()) {
            // A negative entry means the star was never earned, and this has to be read before the
            // next lines overwrite it. From -1, a win at difficulty 1 stores 1 and counts as newly
            // earned; a later win at 2 stores 2 but is not new, and one at 0 leaves the 2.
            const bool first = record->stars.front() < 0;
            const int difficulty = debugCompletion ? static_cast<int>(Root::Difficulty::Medium) : PlayedDifficulty();
            if (record->stars.front() < difficulty) record->stars.front() = difficulty;
            if (first) star.EntityNewlyEarned();
        }
    }
    rewards.AddMainReward(star);
}

void M3_PlayerProfile::HandleResultScore(const std::string& levelName, Root::LevelRewardData& rewards) {
    const Mechanics::BaseGameplayCore* core = CurrentMainGameplay();
    const int coins = core ? core->score : 0;
    // The rewards show the coins on every call, even when the wallet below is not credited.
    rewards.AddGatheredCoins(coins);
    // The core profile marks the level's score handled after this returns: a second
    // completion of the same play credits nothing.
    const Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    // With no profile to ask, the wallet is left alone.
    if (profile && !profile->HandledScoreForLevel())
        if (Root::ROOT_ResourcesManager* resources = Root::Reach<Root::ROOT_ResourcesManager>())
            resources->AddValueToResource(COINS_RESOURCE, coins, Root::LevelRewardPayout::SOURCE_TYPE,
                                          COINS_SOURCE_PREFIX + levelName);
}

}  // namespace Match3
