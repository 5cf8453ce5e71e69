/*
 * Carries the happenings of the time-management mechanic from the code that causes them to whoever
 * listens, without either side including the other. Each happening is a pair: a public Event
 * member to subscribe to, and an On method that raises it with its arguments unchanged. The
 * objects travel as raw pointers to types that are forward-declared here, so the bus owns none of
 * them and a listener must include the model's header before it looks inside one. Apart from the
 * flag behind Init, the bus itself keeps no record of what was raised.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Root {
class PathWalker;
class BubbleSpeaker;
class Bubble;
}  // namespace Root

namespace TimeManagement {

class TM_Operative;
class Item;
class OperativeTarget;
class Critter;
class TM_Customer;
class CheckoutRegister;
class TM_OrderTarget;
class TM_Order;
class OrderTargetSimple;
class ActionOperative;
class TM_Stocker;
class TM_ProgressPoint;
class ItemCooker;
struct CookerRecipe;
class Stageable;
class OrderTargetVariantSwitch;
class TM_ServicePoint;
// Declared here with their fixed values so the bus needs none of the model's headers.
enum class ItemCookerState : int;
// The fixed int underlying type makes this a complete type without its enumerators, so it can be
// passed by value here and cast from a number, as the gameplay core does for the two kinds that
// earn in-a-row bonuses.
enum class InteractionType : int;

// The mechanic's own event bus, apart from the game-wide hub. Subscribe with
// Event.Add(owner, handler) and keep the Subscription for Remove; a raise calls the
// subscribers in the order they were added and does nothing without any.
// Text forms of the bus's log lines. "Name (TimeManagement::Item)": the object's name and its
// kind; empty for none.
std::string DescriptiveText(const engine::Component* c);
const char* InteractionTypeName(InteractionType type);

// The gameplay core looks the bus up anew for a raise and skips the raise when there is none. A
// new event needs its Event member and its On method with the same argument types in the same
// order.
class TM_EventManager : public engine::Component {
public:
    // Subscribes the CSV log writers. Runs once; later calls do nothing.
    void Init();
    // The mechanic's scene starts its bus with the log writers, so the CSV log carries the
    // mechanic's events.
    void Start() override { Init(); }
    bool Initialized() const { return initialized_; }

    engine::Event<TM_Operative*, Item*> ItemPicked;
    void OnItemPicked(TM_Operative* operative, Item* item) { ItemPicked.Raise(operative, item); }
    engine::Event<> InventoryFull;
    void OnInventoryFull() { InventoryFull.Raise(); }
    engine::Event<OperativeTarget*, TM_Operative*> OperativeTargetAdded;
    void OnOperativeTargetAdded(OperativeTarget* target, TM_Operative* operative) { OperativeTargetAdded.Raise(target, operative); }
    // The gameplay core raises this when the collected critter's marker has ended its flight, or
    // at once when no marker can fly, so it may come well after the click. The id is a reference:
    // a handler that keeps it past the call must copy it.
    engine::Event<const std::string&> CritterFound;
    void OnCritterFound(const std::string& levelId) { CritterFound.Raise(levelId); }
    engine::Event<Critter*> CritterShowed;
    void OnCritterShowed(Critter* critter) { CritterShowed.Raise(critter); }
    // Raised by the gameplay core once per star with the new star count, 1 to 3. A score that
    // passes two thresholds at once gives two raises, for instance 1 and then 2.
    engine::Event<int> StarReached;
    void OnStarReached(int starsReached) { StarReached.Raise(starsReached); }
    engine::Event<TM_Customer*> CustomerOrder;
    void OnCustomerOrder(TM_Customer* customer) { CustomerOrder.Raise(customer); }
    engine::Event<TM_Customer*> CustomerCheckout;
    void OnCustomerCheckout(TM_Customer* customer) { CustomerCheckout.Raise(customer); }
    engine::Event<Root::PathWalker*, CheckoutRegister*> Checkout;
    void OnCheckout(Root::PathWalker* walker, CheckoutRegister* checkoutRegister) { Checkout.Raise(walker, checkoutRegister); }
    engine::Event<TM_Customer*> CustomerPaid;
    void OnCustomerPaid(TM_Customer* customer) { CustomerPaid.Raise(customer); }
    engine::Event<TM_OrderTarget*, TM_Customer*> CustomerTimeout;
    void OnCustomerTimeout(TM_OrderTarget* orderTarget, TM_Customer* customer) { CustomerTimeout.Raise(orderTarget, customer); }
    engine::Event<TM_Order*, bool> OrderComplete;
    void OnOrderComplete(TM_Order* order, bool success) { OrderComplete.Raise(order, success); }
    engine::Event<TM_Order*, bool, TM_OrderTarget*, const std::string&> OrderCompleteOnLocation;
    void OnOrderCompleteOnLocation(TM_Order* order, bool success, TM_OrderTarget* orderTarget, const std::string& locationName) {
        OrderCompleteOnLocation.Raise(order, success, orderTarget, locationName);
    }
    engine::Event<TM_Customer*, OrderTargetSimple*, bool> SimpleServiceComplete;
    void OnSimpleServiceComplete(TM_Customer* customer, OrderTargetSimple* target, bool success) {
        SimpleServiceComplete.Raise(customer, target, success);
    }
    engine::Event<ActionOperative*, bool> UseCharacterComplete;
    void OnUseCharacterComplete(ActionOperative* operative, bool success) { UseCharacterComplete.Raise(operative, success); }
    engine::Event<TM_Operative*> StartOrderService;
    void OnStartOrderService(TM_Operative* operative) { StartOrderService.Raise(operative); }
    // servedItems refers to the raising code's own list, so count on it for the length of the call
    // and copy the pointers out to use them later.
    engine::Event<TM_Operative*, TM_Order*, const std::vector<Item*>&> OrderService;
    void OnOrderService(TM_Operative* operative, TM_Order* order, const std::vector<Item*>& servedItems) {
        OrderService.Raise(operative, order, servedItems);
    }
    engine::Event<TM_Customer*> CustomerConsume;
    void OnCustomerConsume(TM_Customer* customer) { CustomerConsume.Raise(customer); }
    engine::Event<TM_Stocker*> StockerRestocked;
    void OnStockerRestocked(TM_Stocker* stocker) { StockerRestocked.Raise(stocker); }
    engine::Event<TM_Stocker*> StockerDecrement;
    void OnStockerDecrement(TM_Stocker* stocker) { StockerDecrement.Raise(stocker); }
    engine::Event<TM_ProgressPoint*> ProgressPointComplete;
    void OnProgressPointComplete(TM_ProgressPoint* point) { ProgressPointComplete.Raise(point); }
    engine::Event<TM_ProgressPoint*> ProgressPointValueChange;
    void OnProgressPointValueChange(TM_ProgressPoint* point) { ProgressPointValueChange.Raise(point); }
    // The recipe is null when the cooker has none.
    engine::Event<ItemCooker*, ItemCookerState, const CookerRecipe*> CookerChangeState;
    void OnCookerChangeState(ItemCooker* cooker, ItemCookerState state, const CookerRecipe* recipe) {
        CookerChangeState.Raise(cooker, state, recipe);
    }
    engine::Event<ItemCooker*, Item*> CookerItemPicked;
    void OnCookerItemPicked(ItemCooker* cooker, Item* item) { CookerItemPicked.Raise(cooker, item); }
    engine::Event<Root::BubbleSpeaker*> CleanEvent;
    void OnCleanEvent(Root::BubbleSpeaker* speaker) { CleanEvent.Raise(speaker); }
    engine::Event<> CleanStarted;
    void OnCleanStarted() { CleanStarted.Raise(); }
    engine::Event<Item*> ItemWasted;
    void OnItemWasted(Item* item) { ItemWasted.Raise(item); }
    // The length is 1 for the first action of a kind and grows by one with each further action in
    // the series. The core raises it for that first action too, although a bonus starts at the
    // second.
    engine::Event<InteractionType, int> InteractionSeries;
    void OnInteractionSeries(InteractionType type, int seriesLength) { InteractionSeries.Raise(type, seriesLength); }
    engine::Event<Stageable*, int> StageableChanged;
    void OnStageableChanged(Stageable* stageable, int stageIndex) { StageableChanged.Raise(stageable, stageIndex); }
    engine::Event<TM_Operative*> OperativeIdle;
    void OnOperativeIdle(TM_Operative* operative) { OperativeIdle.Raise(operative); }
    engine::Event<TM_Customer*, int> CustomerHeartsChange;
    void OnCustomerHeartsChange(TM_Customer* customer, int hearts) { CustomerHeartsChange.Raise(customer, hearts); }
    engine::Event<TM_OrderTarget*, bool> OrderTargetSetDirty;
    void OnOrderTargetSetDirty(TM_OrderTarget* target, bool dirty) { OrderTargetSetDirty.Raise(target, dirty); }
    // Declared for the tutorial triggers; nothing in the game raises it yet.
    engine::Event<> MLTransitionAnimationEnded;
    void OnMLTransitionAnimationEnded() { MLTransitionAnimationEnded.Raise(); }
    engine::Event<OrderTargetVariantSwitch*, TM_OrderTarget*> OrderTargetSpawned;
    void OnOrderTargetSpawned(OrderTargetVariantSwitch* factory, TM_OrderTarget* target) { OrderTargetSpawned.Raise(factory, target); }
    engine::Event<TM_Order*, Root::Bubble*> OrderShown;
    void OnOrderShown(TM_Order* order, Root::Bubble* bubble) { OrderShown.Raise(order, bubble); }
    engine::Event<TM_ServicePoint*> ServicePointDespawned;
    void OnServicePointDespawned(TM_ServicePoint* point) { ServicePointDespawned.Raise(point); }
    engine::Event<> DeleteItemAttemptCallback;
    void OnDeleteItemAttempt() { DeleteItemAttemptCallback.Raise(); }
    // Raised at the end of the core's OnStart, after the side objective, the stageables and the
    // order targets were initialised, so handlers may build on that setup.
    engine::Event<> TimeManagementGameplayActivated;
    void OnTimeManagementGameplayActivated() { TimeManagementGameplayActivated.Raise(); }
    // The core raises this for each matching item object in the scene, even without a popup
    // prefab; two objects with the same new name give two raises.
    engine::Event<Item*> NewItemShown;
    void OnNewItemShown(Item* item) { NewItemShown.Raise(item); }
    // The event and its raising method are spelled differently: subscribe to
    // CompoundIgredientAdded, raise through OnCompoundIngredientAdded.
    engine::Event<Item*, bool> CompoundIgredientAdded;
    void OnCompoundIngredientAdded(Item* outputItem, bool newCompoundStarted) { CompoundIgredientAdded.Raise(outputItem, newCompoundStarted); }

private:
    // Guards Init, which Start also calls: subscribing the log writers a second time would make
    // them run twice per event.
    bool initialized_ = false;
};

}  // namespace TimeManagement
