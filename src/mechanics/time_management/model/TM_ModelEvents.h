#pragma once
#include <string>
#include <vector>

namespace engine {
class World;
}  // namespace engine

namespace Root {
class Bubble;
class BubbleSpeaker;
class PathWalker;
}  // namespace Root

namespace TimeManagement {

class ActionOperative;
class CheckoutRegister;
class Item;
class ItemCooker;
class OperativeTarget;
class OrderTargetSimple;
class OrderTargetVariantSwitch;
class Stageable;
class TM_Customer;
class TM_Operative;
class TM_Order;
class TM_OrderTarget;
class TM_ProgressPoint;
class TM_ServicePoint;
class TM_Stocker;
struct CookerRecipe;
enum class ItemCookerState : int;

// The mechanic's event bus, as the model raises its events. Part of the level context (TM_LevelContext.h).
class TM_ModelEvents {
public:
    virtual ~TM_ModelEvents() = default;
    virtual void CustomerPaid(TM_Customer& customer) = 0;
    virtual void CustomerHeartsChange(TM_Customer& customer, int hearts) = 0;
    // OrderComplete and OrderCompleteOnLocation.
    virtual void OrderComplete(TM_Order& order, bool success, TM_OrderTarget* target, const std::string& location) = 0;
    virtual void CleanEvent(Root::BubbleSpeaker* speaker) = 0;
    virtual void OrderTargetSetDirty(TM_OrderTarget& target, bool dirty) = 0;
    virtual void StageableChanged(Stageable& stageable, int stageIndex) = 0;
    virtual void OperativeIdle(TM_Operative& operative) = 0;
    virtual void InventoryFull() = 0;
    virtual void ItemPicked(TM_Operative& operative, Item& item) = 0;
    // The bus's OperativeTargetAdded.
    virtual void OperativeTargetAdded(OperativeTarget& target, TM_Operative& operative) = 0;
    // The bus: a worker starts taking payments at the register; items were handed to an order.
    virtual void Checkout(Root::PathWalker& walker, CheckoutRegister& checkoutRegister) = 0;
    virtual void OrderService(TM_Operative* operative, TM_Order& order, const std::vector<Item*>& servedItems) = 0;
    virtual void OrderShown(TM_Order& order, Root::Bubble* bubble) = 0;
    virtual void CustomerConsume(TM_Customer& customer) = 0;
    // A customer's patience ran out (also at a checkout).
    virtual void CustomerTimeout(TM_OrderTarget* target, TM_Customer& customer) = 0;
    virtual void ProgressPointValueChange(TM_ProgressPoint& point) = 0;
    virtual void ProgressPointComplete(TM_ProgressPoint& point) = 0;
    virtual void SimpleServiceComplete(TM_Customer* customer, OrderTargetSimple& target, bool success) = 0;
    virtual void StartOrderService(TM_Operative* operative) = 0;
    virtual void CleanStarted() = 0;
    virtual void ServicePointDespawned(TM_ServicePoint& point) = 0;
    virtual void OrderTargetSpawned(OrderTargetVariantSwitch& variantSwitch, TM_OrderTarget& target) = 0;
    // The events UseCharacterComplete, ItemWasted and DeleteItemAttemptCallback.
    virtual void UseCharacterComplete(ActionOperative& operative, bool success) = 0;
    virtual void ItemWasted(Item& item) = 0;
    virtual void DeleteItemAttemptCallback() = 0;
    virtual void StockerRestocked(TM_Stocker& stocker) = 0;
    virtual void StockerDecrement(TM_Stocker& stocker) = 0;
    virtual void CookerChangeState(ItemCooker& cooker, ItemCookerState state, const CookerRecipe* recipe) = 0;
    virtual void CookerItemPicked(ItemCooker& cooker, Item* item) = 0;
    virtual void CompoundIngredientAdded(Item* outputItem, bool newCompoundStarted) = 0;
    virtual void CustomerOrder(TM_Customer& customer) = 0;
    virtual void CustomerCheckout(TM_Customer& customer) = 0;
};

// The world's part of its level context (see LevelContext).
TM_ModelEvents& ModelEvents(engine::World& world);

}  // namespace TimeManagement
