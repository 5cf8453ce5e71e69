#pragma once
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/StoryLevelSheetData.h"
#include "engine/core/Weak.h"
#include "mechanics/gameplay/BaseLevelManager.h"
#include "mechanics/gameplay/ScoreAnimationData.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "core/Services.h"

namespace engine {
class GameObject;
}

namespace Root {
class ROOT_Minigame;
class ROOT_Timeline;
class TimelineSheet;
}  // namespace Root

namespace TimeManagement {

class ActionOperative;
class CheckoutRegister;
class CustomerTarget;
class Item;
class ItemCatalogue;
class ItemCooker;
class ItemMaker;
class MinigameLauncher;
class OrderTargetSlot;
class QueueTarget;
class TM_CustomerSheet;
class TM_CritterSheet;
class TM_GameplayCore;
class TM_LocationConnector;
class TM_OrderTarget;
class TM_OrderTargetsSheet;
class TM_OrdersSheet;
class TM_ProgressPoint;

// The time-management level driver: loads the level's sheets and gameplay script, prepares
// the scene's gameplay objects, runs the gameplay timeline, and is the registry that the
// gameplay objects ask for items, workers, order targets, makers, cookers and spawn points.
class TM_LevelManager : public Mechanics::BaseLevelManager {
public:
    TM_LevelManager();
    ~TM_LevelManager() override;

    // --- ILevelManager ---
    float OutroDelay() const override;
    bool IsLevelCompleted() const override;
    // The first TM_GameplayCore of the loaded scenes, inactive ones included, switched on.
    Mechanics::BaseGameplayCore* MainGameplay() const override;
    bool GameplaySheetValid() const override;
    engine::Routine LoadLevelSheets(std::string levelId, std::string gameplayDocumentId, std::string levelName,
                                    bool asStoryLevel) override;
    std::vector<std::string> GetAllScenes() const override;
    std::vector<std::string> GetAllThemes() const override;
    std::vector<std::string> GetAllActors() const override;
    std::shared_ptr<Root::LevelRewardData> CollectRewards() override;
    Mechanics::LevelResult CompleteLevel(const std::string& levelId, bool forceComplete) override;
    void OnLevelHardFailed() override {}
    void OnLevelSoftFailed() override {}
    void Clear() override;
    engine::Routine ReloadData() override;
    void PauseGame(bool unpause) override;
    void Pause() override;
    void Resume() override;
    void Init(const Root::StoryLevelSheetData& storyRow) override;
    // Only for the interface: time-management levels are story levels.
    void Init(const Root::ROOT_LevelSheetData&) override {}
    void PrepareGameplay() override;
    void ClearAfterGameplay() override;
    void Reset() override;
    void Start() override;

    virtual void InitializeStockers();
    virtual void InitAfterClear();
    virtual void ForceSummaryPopupSkip();

    // --- Asked by the gameplay model and guidance ---
    // A weighted draw from the Orders group (a name that is no group stands for itself),
    // among the level's available items; null when none.
    Item* GetOrderItem(const std::string& groupName) const;
    std::string GetCustomerName(const std::string& groupName) const;
    int GetPointsForItem(const std::string& itemName) const;
    // The first worker of that role, or null.
    TM_Operative* GetOperativeByRole(TM_Operative::Role role) const;
    TM_Operative* GetMainOperative() const;
    // Helper1, Helper2, Helper3; null where missing.
    std::array<TM_Operative*, 3> GetHelpers() const;
    ActionOperative* GetActionOperativeByRole(TM_Operative::Role role) const;
    ActionOperative* GetMainActionOperative() const;
    ActionOperative* GetActionOperativeThatIsTargeted() const;
    void OnActionOperativeClicked();
    void OnActionOperativeTargetClicked();
    void OnActionOperativeTargetNotClicked();
    // Searched again whenever the kept one is gone or inactive; null when the location has none.
    TimeManagement::CheckoutRegister* CheckoutRegister();
    // Empty, after the error "Item Catalogue has not been initialized", before preparation.
    std::vector<ItemMaker*> GetItemMakersForItem(const Item& item) const;
    std::vector<ItemCooker*> GetItemCookersForItem(const Item& item) const;
    TM_GameplayCore* TM_MainGameplay() const;
    // Runs when the running in-level minigame ends; one start per finished minigame.
    void AddMinigameStartIntoQueue(std::function<void()> action);
    void GameplayReset();
    void SoftRestart();
    void DisableCheckoutLine(QueueTarget* disabledLine);
    void DisableOrderTargetSlots(OrderTargetSlot* disabledLine);

    // --- The level's tables and script ---
    std::unique_ptr<Root::TimelineSheet> GameplaySheet;
    std::unique_ptr<TM_OrdersSheet> OrderSheet;
    std::unique_ptr<TM_CustomerSheet> CustomerSheet;
    std::unique_ptr<TM_OrderTargetsSheet> OrderTargetsSheet;
    std::unique_ptr<TM_CritterSheet> CritterSheet;
    // The running gameplay script; null outside gameplay.
    engine::Weak<Root::ROOT_Timeline> GameplayTimeline;
    std::optional<Root::StoryLevelSheetData> levelData;

    // --- What the scene holds, found at preparation ---
    std::vector<engine::Weak<TM_OrderTarget>> orderTargetsOnScene;
    std::vector<engine::Weak<OrderTargetSlot>> orderTargetSlotsOnScene;
    // The targets prepared for this level, each once (disabled ones too).
    std::vector<engine::Weak<TM_OrderTarget>> orderTargets;
    std::vector<engine::Weak<ItemMaker>> itemMakers;
    std::vector<engine::Weak<ItemCooker>> itemCookers;
    std::vector<engine::Weak<TM_ProgressPoint>> ProgressPoints;
    // By role index; filled by the script's set-up events.
    std::array<engine::Weak<TM_Operative>, 4> operatives;
    std::array<engine::Weak<ActionOperative>, 4> actionOperatives;
    engine::Weak<engine::GameObject> customersParent;
    std::vector<engine::Weak<engine::GameObject>> customersGoingToDespawn;
    engine::Weak<CustomerTarget> globalSpawn, globalDespawn, globalForceDespawn;
    engine::Weak<TM_LocationConnector> locationConnector;
    std::map<std::string, engine::Weak<Item>> availableItems;
    std::vector<std::string> newItems;
    // Shared so that the catalogue's class need not be complete here.
    std::shared_ptr<ItemCatalogue> itemCatalogue;
    bool ActionOperativeTargeted = false;
    bool MinigameIsBeingServed = false;
    std::deque<std::function<void()>> minigamesToStartQueue;

    // Which icons of the last completed level's button animate; the world's, shared by every instance.
    static Common::CurrentLevelScoreAnimationData& currentLevelScoreAnimationData() {
        return Root::Service<Common::CurrentLevelScoreAnimationData>();
    }

protected:
    void StartMechanicGameplay() override;
    void SkipMechanicGameplay() override;
    void FinishMechanicGameplay() override;

    void PrepareComponentsForGameplay();
    void OrderTargetAction(TM_OrderTarget& target);
    void ResetComponents();
    // A Gameplay timeline on the time-management timeline's object, set as the launcher's.
    Root::ROOT_Timeline* CreateGameplayTimeline();

private:
    // The row's texts are views of the story levels table: levelData points at these copies.
    std::string levelDataId_, levelDataNumber_;
    std::map<std::string, engine::Weak<Item>> _allItems;
    mutable engine::Weak<TM_GameplayCore> _mainGameplay;
    engine::Weak<TimeManagement::CheckoutRegister> _checkoutRegister;
    engine::Weak<Root::ROOT_Minigame> _currentActiveGameplayMinigame;
};

}  // namespace TimeManagement
