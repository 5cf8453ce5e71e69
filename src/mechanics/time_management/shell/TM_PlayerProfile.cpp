/*
 * Turns the outcome of the running level into stored progress, premium currency and a reward list
 * for display. HandleScore clears the earned-coin flags, then runs stars, critter and side
 * objective in turn, each adding to one shared premium total. Records hold the difficulty of the
 * best win, and a negative value means not yet won, which is what triggers the premium payment.
 * Every handler therefore has to read the old value before raising it.
 */
#include "mechanics/time_management/shell/TM_PlayerProfile.h"

#include "core/Difficulty.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsModel.h"
#include "framework/TM_LevelData.h"
#include "mechanics/gameplay/BaseGameplayCore.h"
#include "mechanics/gameplay/BaseLevelManager.h"
#include "mechanics/gameplay/ROOT_Objective.h"
#include "mechanics/time_management/shell/TM_LevelCoins.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "progress/LevelData.h"
#include "progress/LevelRewardData.h"
#include "progress/LevelRewardPayout.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ResourcesManager.h"
#include "progress/ROOT_Slot.h"

namespace TimeManagement {

namespace {

using Root::LevelRewardEntity;
using Root::LevelRewardPayout;
using Root::ROOT_ResourcesManager;

// The level name is appended to these prefixes, so each payment carries the reward kind and the
// level it came from.
const std::string CRITTER_SOURCE_PREFIX = "CritterFoundReward_";
const std::string SIDE_OBJECTIVE_SOURCE_PREFIX = "SideObjectiveReward_";

// Looks the record up afresh on each call; null when no profile is reachable or the profile has no
// record for the level.
Root::ROOT_LevelData* RootRecord(const std::string& levelName) {
    Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    return profile ? profile->GetLevelData(levelName) : nullptr;
}

// Does nothing when no resources manager is reachable. The displayed total is counted separately
// by the callers, through premiumCurrency.
void PayPremium(int amount, const std::string& source) {
    if (ROOT_ResourcesManager* resources = Root::Reach<ROOT_ResourcesManager>())
        resources->AddValueToResource(ROOT_ResourcesManager::PREMIUM_CURRENCY, amount, LevelRewardPayout::SOURCE_TYPE, source);
}

}  // namespace

// A null model or a level manager of another type makes the cast yield null, and the call then has
// no effect.
void TM_PlayerProfile::SetCoinEarned(int index, bool earned) const {
    Mechanics::MechanicsModel* model = Model();
    if (auto* levelManager = dynamic_cast<Mechanics::BaseLevelManager*>(model ? model->LevelManager.Get() : nullptr))
        levelManager->SetCoinEarned(index, earned);
}

Mechanics::BaseGameplayCore* TM_PlayerProfile::MainGameplay() const {
    Mechanics::MechanicsModel* model = Model();
    Mechanics::ILevelManager* levelManager = model ? model->LevelManager.Get() : nullptr;
    return levelManager ? levelManager->MainGameplay() : nullptr;
}

// The running gameplay's difficulty takes precedence over the profile's, and Medium is used when
// neither exists. The integer is compared directly with stored records, so the enum's numeric
// order decides which win counts as better.
int TM_PlayerProfile::CurrentDifficulty() const {
    if (const Mechanics::BaseGameplayCore* core = MainGameplay()) return static_cast<int>(core->CurrentDifficulty());
    Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    return static_cast<int>(profile ? profile->CurrentDifficulty() : Root::Difficulty::Medium);
}

// The flags are cleared before the record check, so a level without a record still ends with all
// five flags off and an empty reward object rather than null.
std::shared_ptr<Root::LevelRewardData> TM_PlayerProfile::HandleScore(const std::string& levelName) {
    auto rewards = std::make_shared<Root::LevelRewardData>();
    // Each reward sets its flag again when it pays in this completion.
    for (size_t i = TM_LevelCoins::Star1; i <= TM_LevelCoins::SideObjective; ++i) SetCoinEarned(static_cast<int>(i), false);
    if (!RootRecord(levelName)) {
        Root::ROOT_DebugManager::LogWarning("TM_PlayerProfile: the selected slot has no record of level " + levelName);
        return rewards;
    }
    int premiumCurrency = 0;
    HandleStars(levelName, *rewards, premiumCurrency);
    HandleCritter(levelName, *rewards, premiumCurrency);
    HandleDiamond(levelName, *rewards, premiumCurrency);
    // Runs after the three handlers, since each of them may have raised the total.
    rewards->AddGatheredCoins(premiumCurrency);
    return rewards;
}

// Null has several causes: no profile, no selected slot, no entry for the level, an empty entry,
// or mechanic data of another type, which the cast rejects.
TM_LevelData* TM_PlayerProfile::GetLevelData(const std::string& level) const {
    Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    Root::ROOT_Slot* slot = profile ? profile->SelectedSlot() : nullptr;
    if (!slot) return nullptr;
    auto it = slot->levelsDatas.find(level);
    if (it == slot->levelsDatas.end() || !it->second) return nullptr;
    return dynamic_cast<TM_LevelData*>(it->second->MechanicData());
}

// The index is checked against the record's own star list, so an out-of-range index returns false
// instead of reading past the end. An equal or higher stored difficulty is left alone, which makes
// a second call in the same completion return false.
bool TM_PlayerProfile::TrySetStar(const std::string& levelName, int starIndex) {
    Root::ROOT_LevelData* record = RootRecord(levelName);
    if (!record || starIndex < 0 || starIndex >= static_cast<int>(record->stars.size())) return false;
    const int difficulty = CurrentDifficulty();
    int& stored = record->stars[starIndex];
    if (!CurrentlyStarReachedOnLevel(levelName, starIndex) || stored >= difficulty) return false;
    stored = difficulty;
    return true;
}

// With starsReached at 2, indices 0 and 1 are reached and index 2 is not. Without a main gameplay
// no star counts as reached.
bool TM_PlayerProfile::CurrentlyStarReachedOnLevel(const std::string& /*levelName*/, int starIndex) {
    const Mechanics::BaseGameplayCore* core = MainGameplay();
    return core && starIndex < core->starsReached;
}

void TM_PlayerProfile::HandleStars(const std::string& levelName, Root::LevelRewardData& rewards, int& premiumCurrency) {
    Root::ROOT_LevelData* record = RootRecord(levelName);
    if (!record) return;
    for (int i = 0; i < static_cast<int>(record->stars.size()); ++i) {
        LevelRewardEntity entity{"SummaryStar", 0, false, false, nullptr};
        // Copied before TrySetStar overwrites the slot; read afterwards, a first win could no
        // longer be told from an improvement.
        const int oldValue = record->stars[i];
        const bool changed = TrySetStar(levelName, i);
        // Tested apart from the change, so a star reached again on a replay still shows as earned
        // with amount 1, though nothing is stored or paid.
        if (CurrentlyStarReachedOnLevel(levelName, i)) {
            entity.EntityEarned();
            entity.SetAmount(1);
        }
        // A stored -1 raised to 1 pays; a later raise from 1 to 2 updates the record but skips
        // this block.
        if (oldValue < 0 && changed) {
            TM_LevelManager::currentLevelScoreAnimationData().AnimateStarByIndex(i);
            // Star indices double as coin flag indices, so star 0 sets flag 0.
            SetCoinEarned(i, true);
            Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
            // The payout is worked out at the profile's difficulty, while the stored star uses
            // CurrentDifficulty(), which asks the main gameplay first.
            const Root::Difficulty difficulty = profile ? profile->CurrentDifficulty() : Root::Difficulty::Medium;
            const int amount = LevelRewardPayout::StarReward(levelName, difficulty);
            entity.SetAmount(amount);
            premiumCurrency += amount;
            PayPremium(amount, LevelRewardPayout::STAR_SOURCE_PREFIX + levelName);
            entity.EntityNewlyEarned();
            entity.AddAdditionalReward({LevelRewardPayout::DIAMOND_ID, amount, true, false, nullptr});
        }
        // Added for unreached stars as well, so the summary gets one entry per star in the record.
        rewards.AddMainReward(entity);
    }
}

// The bonus entry is added whether or not the critter was found; only its earned marks differ.
void TM_PlayerProfile::HandleCritter(const std::string& levelName, Root::LevelRewardData& rewards, int& premiumCurrency) {
    LevelRewardEntity entity{"Critter", 1, false, false, nullptr};
    const Mechanics::BaseGameplayCore* core = MainGameplay();
    if (core && core->CritterFound()) {
        entity.EntityEarned();
        // Without the mechanic's record the find is shown only: nothing stored, nothing paid.
        if (TM_LevelData* record = GetLevelData(levelName)) {
            const int oldValue = record->critter;
            const int difficulty = CurrentDifficulty();
            // Raises the record but never lowers it, so replaying at an easier setting keeps the
            // better win.
            if (record->critter < difficulty) record->critter = difficulty;
            // Tests the value from before the raise: only the first find pays and animates, and a
            // find at a higher difficulty just updates the record.
            if (oldValue < 0) {
                TM_LevelManager::currentLevelScoreAnimationData().AnimateCritter(true);
                SetCoinEarned(static_cast<int>(TM_LevelCoins::Critter), true);
                entity.AddAdditionalReward({LevelRewardPayout::DIAMOND_ID, 1, true, false, nullptr});
                entity.EntityNewlyEarned();
                HandleNoCritter(levelName, premiumCurrency);
            }
        }
    }
    rewards.AddBonusReward(entity);
}

// Called on the first find only. It counts the one unit for the summary and pays it into the
// resources, keeping the two in step.
void TM_PlayerProfile::HandleNoCritter(const std::string& levelName, int& premiumCurrency) {
    premiumCurrency += 1;
    PayPremium(1, CRITTER_SOURCE_PREFIX + levelName);
}

// Two rewards with different conditions: a crown for each raise of the stored difficulty, and
// premium currency for the first win only. Going from -1 to 1 gives both, going from 1 to 2 gives
// one more crown, and repeating 2 gives neither.
void TM_PlayerProfile::HandleDiamond(const std::string& levelName, Root::LevelRewardData& rewards, int& premiumCurrency) {
    LevelRewardEntity entity{"Objective", 1, false, false, nullptr};
    const Mechanics::BaseGameplayCore* core = MainGameplay();
    const Root::ROOT_Objective* objective = core ? core->CurrentSideObjective() : nullptr;
    Root::ROOT_LevelData* record = RootRecord(levelName);
    if (objective && objective->Success() && record) {
        const int oldValue = record->diamond;
        entity.EntityEarned();
        const int difficulty = CurrentDifficulty();
        if (record->diamond < difficulty) {
            record->diamond = difficulty;
            entity.EntityNewlyEarned();
            // Adds a single crown per raise, however many difficulty steps the raise skips.
            if (ROOT_ResourcesManager* resources = Root::Reach<ROOT_ResourcesManager>())
                resources->AddValueToResource(ROOT_ResourcesManager::CROWNS, 1);
        }
        if (oldValue < 0) {
            TM_LevelManager::currentLevelScoreAnimationData().AnimateDiamond(true);
            SetCoinEarned(static_cast<int>(TM_LevelCoins::SideObjective), true);
            entity.AddAdditionalReward({LevelRewardPayout::DIAMOND_ID, 1, false, false, nullptr});
            HandleNoDiamondForSideObjective(levelName, premiumCurrency);
        }
    }
    rewards.AddBonusReward(entity);
}

// The side objective's counterpart of HandleNoCritter, with its own source prefix so the two
// payments stay distinguishable.
void TM_PlayerProfile::HandleNoDiamondForSideObjective(const std::string& levelName, int& premiumCurrency) {
    premiumCurrency += 1;
    PayPremium(1, SIDE_OBJECTIVE_SOURCE_PREFIX + levelName);
}

}  // namespace TimeManagement
