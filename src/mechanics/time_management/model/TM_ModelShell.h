#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/BonusType.h"

namespace engine {
class GameObject;
}

namespace Root {
class Bubble;
class BubbleSpeaker;
class PathWalker;
class ROOT_MinigameReward;
class ROOT_Timeline;
}  // namespace Root

namespace TimeManagement {

class CheckoutRegister;
class ActionOperative;
class CustomerTarget;
class Item;
class OperativeTarget;
class ItemCooker;
struct CookerRecipe;
class TM_Stocker;
class Stageable;
class TM_Customer;
class TM_Operative;
class TM_Order;
class TM_OrderManager;
class TM_OrderTarget;
class TM_LevelData;
class TimelineEventORDER;
class OrderTargetSimple;
class OrderTargetVariantSwitch;
class TM_ProgressPoint;
class TM_ServicePoint;
enum class InteractionType : int;
enum class ItemCookerState : int;

// What the gameplay model asks of the mechanic's shell: its registry, level manager, gameplay
// timeline and core, the script's ORDER events, the balance and the event bus. The shell
// includes the model, so the model reaches it only through this; the shell installs its
// implementation at start-up. Without one (a bare world) each call does nothing and finds
// nothing.
class TM_ModelShell {
public:
    virtual ~TM_ModelShell() = default;
    static TM_ModelShell* Current();
    // Null uninstalls; the caller keeps the shell alive while it is installed.
    static void Set(TM_ModelShell* shell);

    // --- Registry and level ---
    virtual TM_OrderManager* OrderManager() { return nullptr; }
    // A random available item of the order group, or null.
    virtual Item* GetOrderItem(const std::string& /*group*/) { return nullptr; }
    // The level's despawn spot for customers without a target: the forced one when set, else
    // the plain one; null when the level has neither.
    virtual CustomerTarget* GlobalDespawn() { return nullptr; }
    // Lists or unlists a customer's or follower's object as walking out.
    virtual void SetGoingToDespawn(engine::GameObject& /*object*/, bool /*going*/) {}
    virtual Root::ROOT_Timeline* GameplayTimeline() { return nullptr; }

    // --- Gameplay timeline ---
    virtual void AddActiveCustomer(TM_Customer& /*customer*/) {}
    virtual void SetLeavingCustomer(engine::GameObject& /*customer*/, bool /*leaving*/) {}
    // The index of the last queued order the script released for this timeline id, or -1.
    virtual int QueuedOrderPlayed(const std::string& /*timelineId*/) { return -1; }

    // The customer leaves its ORDER event's list of active customers.
    virtual void RemoveFromActiveList(TM_Customer& /*customer*/) {}

    // --- The script's ORDER event of a customer ---
    virtual void CountSuccess(TimelineEventORDER& /*event*/) {}
    // The item groups of the event's next renewed order.
    virtual std::deque<std::string> NextOrderSequence(TimelineEventORDER& /*event*/) { return {}; }

    // --- Gameplay core and balance ---
    // Adds a paying customer's value to the level score.
    virtual void AddScore(TM_Customer& /*customer*/) {}
    virtual void EarnBonus(BonusType /*type*/, const std::string& /*label*/, int /*points*/, engine::GameObject* /*source*/) {}
    virtual void CheckSeriesBonus(InteractionType /*type*/, engine::GameObject* /*source*/) {}
    // The level's side objective is about the customer of this object name.
    virtual bool CustomerNamedBySideObjective(const std::string& /*customerObjectName*/) { return false; }
    // The customer group's drop speed, else the object's balance value.
    virtual float SatisfactionDropSpeed(const std::string& /*group*/, engine::GameObject& /*customer*/, float current) { return current; }

    // --- Event bus ---
    virtual void CustomerPaid(TM_Customer& /*customer*/) {}
    virtual void CustomerHeartsChange(TM_Customer& /*customer*/, int /*hearts*/) {}
    // OrderComplete and OrderCompleteOnLocation.
    virtual void OrderComplete(TM_Order& /*order*/, bool /*success*/, TM_OrderTarget* /*target*/, const std::string& /*location*/) {}
    virtual void CleanEvent(Root::BubbleSpeaker* /*speaker*/) {}
    virtual void OrderTargetSetDirty(TM_OrderTarget& /*target*/, bool /*dirty*/) {}
    virtual void StageableChanged(Stageable& /*stageable*/, int /*stageIndex*/) {}
    virtual void OperativeIdle(TM_Operative& /*operative*/) {}
    virtual void InventoryFull() {}
    virtual void ItemPicked(TM_Operative& /*operative*/, Item& /*item*/) {}

    // --- Workers and their targets ---
    // The gameplay core starts a new interaction series when the type differs.
    virtual void CheckInteractionSeries(InteractionType /*type*/) {}
    // The level's time-management record in the selected profile slot, or null.
    virtual TM_LevelData* LevelRecord(const std::string& /*levelId*/) { return nullptr; }
    // The bus's OperativeTargetAdded.
    virtual void OperativeTargetAdded(OperativeTarget& /*target*/, TM_Operative& /*operative*/) {}
    // Subscribes the worker's OnTargetServicePointDespawn to the bus's ServicePointDespawned,
    // for as long as the worker lives.
    virtual void ListenServicePointDespawned(TM_Operative& /*operative*/) {}
    // The balance's hook on a scripted inventory size; unchanged by default.
    virtual int ModifyInventorySize(int size) { return size; }
    // --- Orders, queues and the checkout register ---
    // EarnBonus crowning a series of seriesSize (the register's combo).
    virtual void EarnSeriesBonus(BonusType /*type*/, const std::string& /*label*/, int /*points*/, int /*seriesSize*/,
                                 engine::GameObject* /*source*/) {}
    // The bus: a worker starts taking payments at the register; items were handed to an order.
    virtual void Checkout(Root::PathWalker& /*walker*/, CheckoutRegister& /*checkoutRegister*/) {}
    virtual void OrderService(TM_Operative* /*operative*/, TM_Order& /*order*/, const std::vector<Item*>& /*servedItems*/) {}
    // The scene objects of customers and followers walking out, and the level's plain
    // despawn spot (not the forced one).
    virtual std::vector<engine::GameObject*> CustomersGoingToDespawn() { return {}; }
    virtual CustomerTarget* LevelDespawnSpot() { return nullptr; }
    // The level's flag for an order whose minigame item is about to be served.
    virtual bool MinigameIsBeingServed() { return false; }
    // Runs action when the running minigame ends.
    virtual void AddMinigameStartIntoQueue(std::function<void()> /*action*/) {}
    // The reward turns a minigame's stars into items its maker restocks.
    virtual bool IsRestockReward(const Root::ROOT_MinigameReward* /*reward*/) { return false; }
    // --- Order targets ---
    // Adds points to the level score from source, with a score label when asked.
    virtual void AddScoreAt(int /*points*/, engine::GameObject* /*source*/, bool /*showLabel*/) {}
    // The level's checkout register; none when the level has none.
    virtual CheckoutRegister* LevelCheckoutRegister() { return nullptr; }
    virtual void OrderShown(TM_Order& /*order*/, Root::Bubble* /*bubble*/) {}
    virtual void CustomerConsume(TM_Customer& /*customer*/) {}
    // A customer's patience ran out (also at a checkout).
    virtual void CustomerTimeout(TM_OrderTarget* /*target*/, TM_Customer& /*customer*/) {}
    // --- Service points, simple services, variants and progress points ---
    virtual void ProgressPointValueChange(TM_ProgressPoint& /*point*/) {}
    virtual void ProgressPointComplete(TM_ProgressPoint& /*point*/) {}
    virtual void SimpleServiceComplete(TM_Customer* /*customer*/, OrderTargetSimple& /*target*/, bool /*success*/) {}
    virtual void StartOrderService(TM_Operative* /*operative*/) {}
    virtual void CleanStarted() {}
    virtual void ServicePointDespawned(TM_ServicePoint& /*point*/) {}
    virtual void OrderTargetSpawned(OrderTargetVariantSwitch& /*variantSwitch*/, TM_OrderTarget& /*target*/) {}
    // The gameplay core remembers that something was cleaned.
    virtual void SetCleaningFlag() {}
    virtual void SetMinigameIsBeingServed(bool /*served*/) {}
    // The level offers an item of this object name.
    virtual bool IsItemAvailable(const std::string& /*itemName*/) { return false; }
    // The script event is a simple service with a target to go to afterwards, or null.
    virtual TM_OrderTarget* AfterServiceOrderTarget(TimelineEventORDER& /*event*/) { return nullptr; }
    virtual bool OrderRenewable(TimelineEventORDER& /*event*/) { return false; }
    virtual bool OrderEventFinished(TimelineEventORDER& /*event*/) { return false; }
    // --- Taps, action workers and the inventory strip ---
    // The level's action worker of that role index (0 Main .. 3 Helper3), or null.
    virtual ActionOperative* GetActionOperativeByRole(int /*role*/) { return nullptr; }
    // An action worker is picked up and waits for a place.
    virtual bool ActionOperativeTargeted() { return false; }
    virtual void OnActionOperativeClicked() {}
    // Clears the pick-up and sends a waiting action worker back to idle.
    virtual void OnActionOperativeTargetNotClicked() {}
    // A minigame interrupts the level: the playing field's countdowns stop.
    virtual bool MinigameIsActive() { return false; }
    // When the object is the level's critter, the gameplay core catches it: true. False for
    // anything else.
    virtual bool CatchCritter(engine::GameObject& /*object*/) { return false; }
    // The worker target the mechanic's hints would use to bring item to order; priority and
    // top are in and out. Null when the hints name none or the game's hints are not set up.
    virtual OperativeTarget* HintOperativeTarget(TM_Order& /*order*/, Item& /*item*/, int& /*priority*/, bool& /*top*/) {
        return nullptr;
    }
    // The events UseCharacterComplete, ItemWasted and DeleteItemAttemptCallback.
    virtual void UseCharacterComplete(ActionOperative& /*operative*/, bool /*success*/) {}
    virtual void ItemWasted(Item& /*item*/) {}
    virtual void DeleteItemAttemptCallback() {}
    // --- Items, makers, cookers and stocks ---
    // The level's worker of a role (a TM_Operative::Role value), or null.
    virtual TM_Operative* GetOperativeByRole(int /*role*/) { return nullptr; }
    // The level manager's cooker list, in its order.
    virtual std::vector<ItemCooker*> GetItemCookers() { return {}; }
    // The level's current gameplay is running (a stock's timer runs only then).
    virtual bool IsGameplayActive() { return false; }
    // The current gameplay is the level's own, not a minigame nested in it (cooking advances
    // only then).
    virtual bool IsMainGameplayCurrent() { return false; }
    virtual void StockerRestocked(TM_Stocker& /*stocker*/) {}
    virtual void StockerDecrement(TM_Stocker& /*stocker*/) {}
    virtual void CookerChangeState(ItemCooker& /*cooker*/, ItemCookerState /*state*/, const CookerRecipe* /*recipe*/) {}
    virtual void CookerItemPicked(ItemCooker& /*cooker*/, Item* /*item*/) {}
    virtual void CompoundIngredientAdded(Item* /*outputItem*/, bool /*newCompoundStarted*/) {}
    // --- A customer's cycle: its actions on the bus and the script event behind it ---
    virtual void CustomerOrder(TM_Customer& /*customer*/) {}
    virtual void CustomerCheckout(TM_Customer& /*customer*/) {}
    // The event's order target for an order's category and a group of that size, or null.
    virtual TM_OrderTarget* EventOrderTarget(TimelineEventORDER& /*event*/, const std::string& /*category*/, int /*groupSize*/) {
        return nullptr;
    }
    // The event's customer carries the item of that name as its key (an empty name changes nothing).
    virtual void SetEventCustomerKey(TimelineEventORDER& /*event*/, const std::string& /*keyName*/) {}
};

// The shell a call reaches: the installed one, else one that does nothing.
TM_ModelShell& ModelShell();

}  // namespace TimeManagement
