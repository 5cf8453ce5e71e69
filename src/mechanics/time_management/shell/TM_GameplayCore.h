#pragma once
#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/BonusType.h"
#include "core/Difficulty.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "mechanics/gameplay/BaseGameplayCore.h"
#include "mechanics/time_management/shell/TM_Critters.h"

namespace engine {
class GameObject;
}

namespace Root {
class BubbleSpeaker;
class ObjectiveSet;
class ROOT_StoryLevelsSheet;
}  // namespace Root

namespace TimeManagement {

class Item;
class ItemMaker;
class TM_Customer;
class TM_EventManager;
class TM_LevelManager;
class TM_OrderManager;
class TM_ShellScreens;
enum class InteractionType : int;

// The time-management level's main gameplay: score and stars, every bonus, the interaction
// series, the level's critter and the start and close of the level's play.
class TM_GameplayCore : public Mechanics::BaseGameplayCore {
public:
    static inline const char* const allCleanBonusBubbleGOName = "AllCleanBonusSpeaker";
    // How far above a new item its popup shows.
    static constexpr float NewItemPopupHeight = 0.65f;

    // One order as a customer's value counts it: the points of every item it asked for and
    // the sum of their tips, each already truncated.
    struct OrderValue {
        int points = 0;
        int tips = 0;
    };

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
    // The side objective was opened in this run; one never opened (a standalone cutscene) is
    // never settled either.
    bool sideObjectiveOpened = false;
    // False only when a debug tool force-completes the level: no flights, labels or outro.
    bool _useVFX = true;
    // The level's hidden critters; their timing and the one collection of a run.
    TM_Critters critters;

    // --- Minigame and gameplay-core overrides ---
    void Init(const Root::MinigameParameters& parameters) override;
    void OnMinigameFinish(bool wasInterrupted) override;
    // The base restart, then a full three stars and the reward's pictures on the popup.
    void OnMinigameRestart() override;
    // The reward's pictures go on the popup before its stars are shown or hidden.
    void ToggleScoreSceneObject(bool show) override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void Pause() override;
    void Resume() override;
    void Finish(const std::string& levelName, bool wasInterrupted) override;
    void Clear() override;
    float GetGameplayEndDelay() const override;
    void AddScore(int points, engine::GameObject* source, bool showLabel, bool showOnBubble) override;
    // A paying customer's value, shown on its bubble when showScoreOnBubble.
    void AddScore(TM_Customer* customer, bool showScoreOnBubble);
    // The score becomes the larger of the two; never lower.
    void AdjustScore(int newScore) override;
    // The base grants it, then the mechanic's screens show it.
    void AddPremiumCurrency(int earned, int stars) override;
    bool CritterFound() const override { return critters.CritterFound(); }

    // --- Own virtual operations ---
    // The screens fly the found critter's marker; its arrival (or, with no marker, the find
    // itself) tells the HUD and the achievements.
    void ShowCritterMarker();
    virtual bool ShouldInstantiateItem(const Item* /*item*/) const { return true; }
    // The end of a run that was not interrupted: the level-end bonuses.
    virtual void NotInterruptedAction();
    virtual int GetCustomerValue(const TM_Customer& customer) const;
    virtual void SetupStarTresholds();

    // --- Bonuses and series ---
    // Nothing when the level refuses bonuses; else score, the hub's BonusEarned and a label.
    void EarnBonus(TimeManagement::BonusType type, const std::string& label, int points, int seriesSize,
                   engine::GameObject* source, float labelOffset = 0);
    // A worker begins an interaction of this kind: another kind starts a new series.
    void CheckInteractionSeries(InteractionType type);
    // An interaction of this kind ended well at source.
    void CheckSeriesBonus(InteractionType type, engine::GameObject* source);
    void SetCleaningFlag() { _anythingWasCleaned = true; }
    void CheckLevelEndBonuses();

    // --- Level ---
    void HaltOperatives();
    void OnCameraStop();
    void SwitchVFX(bool flag) { _useVFX = flag; }
    void SetRestockItemMaker(ItemMaker* maker);
    // For the debug tools: three stars, side objective won, critter found.
    void DebugLevelCompletion();

    // --- Side objective ---
    // The objective a level found, unless it is of no kind or wants a negative goal: either
    // is reported and the level plays without one.
    static Root::ROOT_Objective* UsableSideObjective(Root::ROOT_Objective* found);
    // The gameplay script played its last block: an open objective that holds to the end
    // succeeds now.
    // Only an objective this run opened.
    void CompleteSideObjectiveAtScriptEnd() override;
    // The level's side objective counts the orders of this customer object.
    bool SideObjectiveNamesCustomer(const std::string& customerObjectName) const;

    // --- Critters ---
    void InitCritters();
    void CritterSetup(const std::set<std::string>& names, bool instantShow, bool dontHide);
    void CritterSetup(const std::vector<std::string>& names, bool instantShow, bool dontHide);
    // Names separated by spaces.
    void CritterSetup(const std::string& names, bool instantShow, bool dontHide);
    void SetCritterShowBlocker() { critters.SetCritterShowBlocker(); }
    void CritterUpdate(float deltaTime);
    void OnCritterClicked();

    // Tests the stars after a change of score: several may be reached at once, lowest first.
    void CheckStars();

    // The value of a customer's orders and satisfaction: each order's points times a factor
    // growing by increment from one order to the next (rounded up), its tips, then
    // scorePerHeart per whole heart and a share of it for the last, partly filled heart.
    static int CustomerValue(const std::vector<OrderValue>& orders, float satisfaction, float increment,
                             float scorePerHeart);
    // The thresholds of the level's row for the difficulty; easy and hard fall back to medium
    // where the sheet has no columns for them; 1, 2, 3 without a row.
    static std::array<int, 3> StarThresholdsFor(const Root::ROOT_StoryLevelsSheet* sheet, const std::string& levelId,
                                                Root::Difficulty difficulty);
    // The same thresholds without the log lines, for screens that only show them.
    static std::array<int, 3> StarThresholds(const Root::ROOT_StoryLevelsSheet* sheet, const std::string& levelId,
                                             Root::Difficulty difficulty);

protected:
    // The mechanic's parts as the core reaches them: the registry's; a test hands in its own.
    virtual TM_EventManager* EventBus() const;
    virtual TM_LevelManager* LevelManager() const;
    virtual TM_OrderManager* OrderManager() const;
    // The mechanic's main configuration lets the current level earn bonuses (no configuration refuses none).
    virtual bool BonusesAllowed() const;
    virtual TM_ShellScreens* Screens() const;
    // Where the debug tools' stand-in objective goes.
    virtual engine::GameObject* DebugObject() const;

private:
    void ReachStar();
    // Where a score label of source shows, when source has a speaker.
    static bool ScoreLabelPoint(engine::GameObject* source, bool showOnBubble, engine::Vec3& point);
    Root::BubbleSpeaker* OwnSpeaker() const;
    void ShowNewItemPopups();
    engine::Routine HideObjectiveAfter(float seconds);
    std::string CurrentLevelId() const;
};

}  // namespace TimeManagement
