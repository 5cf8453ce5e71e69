/*
 * Presents the shell to the model as one object behind eight interfaces, so model code can ask
 * about the level, report events and award points while naming only those interfaces. Most types
 * appear here only in pointers and references, and the bodies that need the managers are in the
 * source file. The signatures show what a caller may rely on: a reference parameter must name an
 * existing object, while returned pointers can be null. Methods can be called in any order as far
 * as this class is concerned, since it has no members to set up.
 */
#pragma once
#include "mechanics/time_management/model/TM_ItemSupply.h"
#include "mechanics/time_management/model/TM_LevelBalance.h"
#include "mechanics/time_management/model/TM_LevelCrowd.h"
#include "mechanics/time_management/model/TM_LevelStaff.h"
#include "mechanics/time_management/model/TM_LevelState.h"
#include "mechanics/time_management/model/TM_ModelEvents.h"
#include "mechanics/time_management/model/TM_OrderEvents.h"
#include "mechanics/time_management/model/TM_ScoreSink.h"

namespace TimeManagement {

// The shell's parts of the model's level context (all but the guidance's hints): each call
// goes to the registry's manager, the level's gameplay timeline and core, the ORDER event or
// the bus. It keeps no state, so a world holds one as a module.
class TM_ShellForModel : public TM_LevelState,
                         public TM_LevelCrowd,
                         public TM_LevelStaff,
                         public TM_ItemSupply,
                         public TM_ScoreSink,
                         public TM_LevelBalance,
                         public TM_ModelEvents,
                         public TM_OrderEvents {
public:
    // Gives the same object as the constructor below, for use where no world is at hand.
    TM_ShellForModel() = default;
    // Accepts a world so that the class can be built by code that passes one, but doesn't keep it;
    // the methods find their managers at call time. Being explicit, it won't turn a world into
    // this class silently.
    explicit TM_ShellForModel(engine::World& /*world*/) {}

    TM_OrderManager* OrderManager() override;
    Item* GetOrderItem(const std::string& group) override;
    // Can differ from LevelDespawnSpot: this one prefers the force-despawn target when the level
    // has one.
    CustomerTarget* GlobalDespawn() override;
    void SetGoingToDespawn(engine::GameObject& object, bool going) override;
    Root::ROOT_Timeline* GameplayTimeline() override;

    void AddActiveCustomer(TM_Customer& customer) override;
    void SetLeavingCustomer(engine::GameObject& customer, bool leaving) override;
    // Gives -1 for an id without an entry, so callers must test for that before using the result
    // as a count or index.
    int QueuedOrderPlayed(const std::string& timelineId) override;

    void RemoveFromActiveList(TM_Customer& customer) override;
    void CountSuccess(TimelineEventORDER& event) override;
    // Returns the sequence by value, so the caller can take items off its own deque.
    std::deque<std::string> NextOrderSequence(TimelineEventORDER& event) override;

    void AddScore(TM_Customer& customer) override;
    void EarnBonus(BonusType type, const std::string& label, int points, engine::GameObject* source) override;
    void CheckSeriesBonus(InteractionType type, engine::GameObject* source) override;
    bool CustomerNamedBySideObjective(const std::string& customerObjectName) override;
    // The last argument is also the result when no balance manager is found, so pass the speed in
    // use now.
    float SatisfactionDropSpeed(const std::string& group, engine::GameObject& customer, float current) override;

    void CustomerPaid(TM_Customer& customer) override;
    void CustomerHeartsChange(TM_Customer& customer, int hearts) override;
    void OrderComplete(TM_Order& order, bool success, TM_OrderTarget* target, const std::string& location) override;
    void CleanEvent(Root::BubbleSpeaker* speaker) override;
    void OrderTargetSetDirty(TM_OrderTarget& target, bool dirty) override;
    void StageableChanged(Stageable& stageable, int stageIndex) override;
    void OperativeIdle(TM_Operative& operative) override;
    void InventoryFull() override;
    void ItemPicked(TM_Operative& operative, Item& item) override;

    void CheckInteractionSeries(InteractionType type) override;
    TM_LevelData* LevelRecord(const std::string& levelId) override;
    void OperativeTargetAdded(OperativeTarget& target, TM_Operative& operative) override;
    void ListenServicePointDespawned(TM_Operative& operative) override;
    // Gives back the size it was passed when there is no balance manager.
    int ModifyInventorySize(int size) override;
    void EarnSeriesBonus(BonusType type, const std::string& label, int points, int seriesSize, engine::GameObject* source) override;
    void Checkout(Root::PathWalker& walker, CheckoutRegister& checkoutRegister) override;
    void OrderService(TM_Operative* operative, TM_Order& order, const std::vector<Item*>& servedItems) override;
    // The pointers are plain and were alive when the list was built. Use them at once instead of
    // storing them, since they don't keep the objects alive or show when one is gone.
    std::vector<engine::GameObject*> CustomersGoingToDespawn() override;
    CustomerTarget* LevelDespawnSpot() override;
    bool MinigameIsBeingServed() override;
    void AddMinigameStartIntoQueue(std::function<void()> action) override;
    // --- Order targets ---
    void AddScoreAt(int points, engine::GameObject* source, bool showLabel) override;
    TimeManagement::CheckoutRegister* LevelCheckoutRegister() override;
    void OrderShown(TM_Order& order, Root::Bubble* bubble) override;
    void CustomerConsume(TM_Customer& customer) override;
    void CustomerTimeout(TM_OrderTarget* target, TM_Customer& customer) override;
    void ProgressPointValueChange(TM_ProgressPoint& point) override;
    void ProgressPointComplete(TM_ProgressPoint& point) override;
    void SimpleServiceComplete(TM_Customer* customer, OrderTargetSimple& target, bool success) override;
    void StartOrderService(TM_Operative* operative) override;
    void CleanStarted() override;
    void ServicePointDespawned(TM_ServicePoint& point) override;
    void OrderTargetSpawned(OrderTargetVariantSwitch& variantSwitch, TM_OrderTarget& target) override;
    void SetCleaningFlag() override;
    void SetMinigameIsBeingServed(bool served) override;
    bool IsItemAvailable(const std::string& itemName) override;
    TM_OrderTarget* AfterServiceOrderTarget(TimelineEventORDER& event) override;
    bool OrderRenewable(TimelineEventORDER& event) override;
    bool OrderEventFinished(TimelineEventORDER& event) override;
    ActionOperative* GetActionOperativeByRole(int role) override;
    bool ActionOperativeTargeted() override;
    void OnActionOperativeClicked() override;
    void OnActionOperativeTargetNotClicked() override;
    bool MinigameIsActive() override;
    // True means that the object is a critter, whether or not a gameplay core was there to count
    // the click.
    bool CatchCritter(engine::GameObject& object) override;
    void UseCharacterComplete(ActionOperative& operative, bool success) override;
    void ItemWasted(Item& item) override;
    void DeleteItemAttemptCallback() override;
    // Takes the role as a number, and a number outside the known roles gives null.
    TM_Operative* GetOperativeByRole(int role) override;
    std::vector<ItemCooker*> GetItemCookers() override;
    bool IsGameplayActive() override;
    // Compares identity, not activity: the main gameplay can be current without being active,
    // which is what IsGameplayActive tells.
    bool IsMainGameplayCurrent() override;
    void StockerRestocked(TM_Stocker& stocker) override;
    void StockerDecrement(TM_Stocker& stocker) override;
    void CookerChangeState(ItemCooker& cooker, ItemCookerState state, const CookerRecipe* recipe) override;
    void CookerItemPicked(ItemCooker& cooker, Item* item) override;
    void CompoundIngredientAdded(Item* outputItem, bool newCompoundStarted) override;
    void CustomerOrder(TM_Customer& customer) override;
    void CustomerCheckout(TM_Customer& customer) override;
    TM_OrderTarget* EventOrderTarget(TimelineEventORDER& event, const std::string& category, int groupSize) override;
    void SetEventCustomerKey(TimelineEventORDER& event, const std::string& keyName) override;
};

}  // namespace TimeManagement
