#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace TimeManagement {

class CheckoutRegister;
class Item;
class QueueTarget;
class TM_Customer;
class TM_Order;
class TM_OrderTarget;

// The level's registry of order targets, customers and open orders. It times how long each
// order waits and keeps the item kinds already delivered to customers.
class TM_OrderManager : public engine::Component {
public:
    std::vector<engine::Weak<TM_OrderTarget>> orderPoints;
    std::vector<engine::Weak<TM_Customer>> customers;
    int orderCount = 0;  // orders created since the last Init
    std::vector<TM_Order*> orders;  // open orders; each removes itself when destroyed
    // Active orders, in the order they became active.
    std::vector<TM_Order*> longAwaitingOrders;
    std::vector<engine::Weak<Item>> deliveredItems;
    // Item kinds flying to a customer now.
    std::vector<engine::Weak<Item>> currentlyDeliveringItems;
    engine::Weak<CheckoutRegister> checkoutRegister;

    // Resets the registry (orders, customers, delivered and delivering items, orderCount);
    // with initOrderPoints refills orderPoints with the scene's order targets; finds the register.
    void Init(bool initOrderPoints);
    // Times the open orders whose customer is in its Order action and lists newly active ones
    // as long-awaiting.
    void Update() override;
    // Lists an open order once.
    void AddOrder(TM_Order* order);
    // Out of the open and the long-awaiting orders.
    void RemoveOrder(TM_Order* order);
    void RemoveLongAwaitingOrder(TM_Order* order);
    // Removes and returns the first long-awaiting order, or null.
    TM_Order* TakeLongAwaitingOrder();
    // Lists a customer once.
    void AddCustomer(TM_Customer* customer);
    void RemoveCustomer(TM_Customer* customer);
    bool HasOrder(const TM_Order* order) const;
    bool HasCustomer(const TM_Customer* customer) const;

    // The open orders that are active, in registry order.
    std::vector<TM_Order*> GetActiveOrders() const;
    // The first active order whose items left hold item, or null.
    TM_Order* FindActiveOrderContainingItem(const Item* item) const;
    // The unlocked order points whose queue holds the spot, each once, in orderPoints order.
    std::vector<TM_OrderTarget*> GetOrderTargetsByQueueTarget(const QueueTarget* queueTarget) const;
    // The live customers hints may point at: those not ignoring hints, all of them while the
    // debug autoplay is on; each once.
    std::vector<TM_Customer*> GetHintableCustomers() const;
};

}  // namespace TimeManagement
