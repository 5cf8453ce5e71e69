#pragma once
#include <set>
#include <string>
#include <vector>

#include "core/BonusType.h"
#include "core/Difficulty.h"
#include "engine/core/Weak.h"
#include "mechanics/gameplay/BaseGameplayCore.h"

namespace engine {
class GameObject;
}

namespace TimeManagement {

class Item;
class ItemMaker;
class TM_Customer;
enum class InteractionType : int;

// The time-management level's main gameplay: score and stars, every bonus, the interaction
// series, the level's critter and the start and close of the level's play.
class TM_GameplayCore : public Mechanics::BaseGameplayCore {
public:
    static inline const char* const allCleanBonusBubbleGOName = "AllCleanBonusSpeaker";

    // --- Scene fields ---
    // The maker that receives the stars of a restock minigame.
    engine::Weak<ItemMaker> restockItemMaker;

    // --- Run state ---
    engine::Weak<engine::GameObject> allCleanBonusBubble;
    engine::Weak<engine::GameObject> levelObject;
    bool cameraStop = false;
    bool IsActive = false;
    bool finished = false;
    InteractionType _seriesType{};
    int _seriesCounter = 0;
    bool _anythingWasCleaned = false;
    // False only when a debug tool force-completes the level: no flights, labels or outro.
    bool _useVFX = true;

    // --- Minigame and gameplay-core overrides ---
    void Init(const Root::MinigameParameters& /*parameters*/) override {}  // TODO(core)
    void OnMinigameFinish(bool wasInterrupted) override { BaseGameplayCore::OnMinigameFinish(wasInterrupted); }  // TODO(core)
    virtual void ToggleScoreSceneObject(bool /*show*/) {}  // TODO(core)
    void OnStart() override {}  // TODO(core)
    virtual void OnMinigameRestart() {}  // TODO(core)
    void OnUpdate(float /*deltaTime*/) override {}  // TODO(core)
    void Pause() override { BaseGameplayCore::Pause(); }  // TODO(core)
    void Resume() override { BaseGameplayCore::Resume(); }  // TODO(core)
    void Finish(const std::string& /*levelName*/, bool /*wasInterrupted*/) override {}  // TODO(core)
    void Clear() override { BaseGameplayCore::Clear(); }  // TODO(core)
    virtual float GetGameplayEndDelay() const { return {}; }  // TODO(core)
    void AddScore(int /*points*/, engine::GameObject* /*source*/, bool /*showLabel*/, bool /*showOnBubble*/) override {}  // TODO(core)
    // A paying customer's value, shown on its bubble when showScoreOnBubble.
    void AddScore(TM_Customer* /*customer*/, bool /*showScoreOnBubble*/) {}  // TODO(core)
    // The score becomes the larger of the two; never lower.
    void AdjustScore(int /*newScore*/) override {}  // TODO(core)
    void AddPremiumCurrency(int earned, int stars) override { BaseGameplayCore::AddPremiumCurrency(earned, stars); }  // TODO(core)
    bool CritterFound() const override { return {}; }  // TODO(core)

    // --- Own virtual operations ---
    virtual void SetCritterSkin(Root::Difficulty /*difficulty*/) {}  // TODO(core)
    virtual bool ShouldInstantiateItem(const Item* /*item*/) const { return true; }
    // The end of a run that was not interrupted: the level-end bonuses.
    virtual void NotInterruptedAction() {}  // TODO(core)
    virtual int GetCustomerValue(const TM_Customer& /*customer*/) const { return {}; }  // TODO(core)
    virtual void SetupStarTresholds() {}  // TODO(core)

    // --- Bonuses and series ---
    // Nothing when the level refuses bonuses; else score, the hub's BonusEarned and a label.
    void EarnBonus(TimeManagement::BonusType /*type*/, const std::string& /*label*/, int /*points*/, int /*seriesSize*/,
                   engine::GameObject* /*source*/, float /*labelOffset*/ = 0) {}  // TODO(core)
    // A worker begins an interaction of this kind: another kind starts a new series.
    void CheckInteractionSeries(InteractionType /*type*/) {}  // TODO(core)
    // An interaction of this kind ended well at source.
    void CheckSeriesBonus(InteractionType /*type*/, engine::GameObject* /*source*/) {}  // TODO(core)
    void SetCleaningFlag() {}  // TODO(core)
    void CheckLevelEndBonuses() {}  // TODO(core)

    // --- Level ---
    void HaltOperatives() {}  // TODO(core)
    void OnCameraStop() {}  // TODO(core)
    void SwitchVFX(bool flag) { _useVFX = flag; }
    void SetRestockItemMaker(ItemMaker* /*maker*/) {}  // TODO(core)
    // For the debug tools: Medium, three stars, side objective won, critter found.
    void DebugLevelCompletion() {}  // TODO(core)

    // --- Critters (their state and timing live in the critter set) ---
    void InitCritters() {}  // TODO(core)
    void CritterSetup(const std::set<std::string>& /*names*/, bool /*instantShow*/, bool /*dontHide*/) {}  // TODO(core)
    void CritterSetup(const std::vector<std::string>& /*names*/, bool /*instantShow*/, bool /*dontHide*/) {}  // TODO(core)
    // Names separated by spaces.
    void CritterSetup(const std::string& /*names*/, bool /*instantShow*/, bool /*dontHide*/) {}  // TODO(core)
    void SetCritterShowBlocker() {}  // TODO(core)
    void CritterUpdate(float /*deltaTime*/) {}  // TODO(core)
    void OnCritterClicked() {}  // TODO(core)

    // Tests the stars after a change of score: several may be reached at once, lowest first.
    void CheckStars() {}  // TODO(core)

protected:
    void ReachStar() {}  // TODO(core)
};

}  // namespace TimeManagement
