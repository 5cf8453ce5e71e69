/*
 * Keeps the level's lists of open orders, customers and order points, and answers queries over
 * them. Update adds waiting time to the open orders and copies newly active ones into the
 * long-awaiting list, which callers empty from the front. Orders are held as raw pointers, so one
 * must leave through RemoveOrder before it dies, while customers and order points are weak and can
 * go dead inside their lists. Init clears the per-level lists before play, and the add methods
 * keep entries single.
 */
#include "mechanics/time_management/model/TM_OrderManager.h"

#include <algorithm>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"

namespace TimeManagement {

namespace {

// Compares addresses only; the entries are not dereferenced.
template <class T>
bool Contains(const std::vector<T*>& list, const T* entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// Drops all occurrences and keeps the order of the rest, which matters because longAwaitingOrders
// is read from the front.
template <class T>
void Erase(std::vector<T*>& list, const T* entry) {
    list.erase(std::remove(list.begin(), list.end(), entry), list.end());
}

}  // namespace

void TM_OrderManager::Init(bool initOrderPoints) {
    orders.clear();
    longAwaitingOrders.clear();
    customers.clear();
    deliveredItems.clear();
    currentlyDeliveringItems.clear();
    orderCount = 0;
    engine::World& world = GetGameObject().GetWorld();
    // Without this flag the points found by an earlier Init stay listed, so readers of orderPoints
    // must expect dead entries.
    if (initOrderPoints) {
        orderPoints.clear();
        for (TM_OrderTarget* target : world.FindObjectsOfType<TM_OrderTarget>()) orderPoints.emplace_back(target);
    }
    checkoutRegister.Reset(world.FindObjectOfType<CheckoutRegister>());
}

void TM_OrderManager::Update() {
    const float dt = GetGameObject().GetWorld().GetTime().DeltaTime();
    // Walks the live vector, so nothing called in this loop may add or remove an order.
    for (TM_Order* order : orders) {
        const TM_Customer* owner = order->customer.Get();
        // Time outside the Order action does not count: a customer that walks for 3 s and then
        // waits 2 s in Order leaves the timer at 2.
        if (owner && owner->CurrentAction() == TM_Customer::Action::Order) order->timer += dt;
        // The search keeps an order from being listed again on each frame it stays active.
        if (order->Active() && !Contains(longAwaitingOrders, order)) {
            longAwaitingOrders.push_back(order);
            order->timeThresholdReached = true;
        }
    }
}

void TM_OrderManager::AddOrder(TM_Order* order) {
    if (order && !HasOrder(order)) orders.push_back(order);
}

// Both lists hold the raw pointer, so they have to be cleaned together or one would keep a
// dangling order.
void TM_OrderManager::RemoveOrder(TM_Order* order) {
    Erase(orders, order);
    Erase(longAwaitingOrders, order);
}

void TM_OrderManager::RemoveLongAwaitingOrder(TM_Order* order) { Erase(longAwaitingOrders, order); }

// Taking an order does not deactivate or close it: if it is still open and active at the next
// Update, it is listed again at the back.
TM_Order* TM_OrderManager::TakeLongAwaitingOrder() {
    if (longAwaitingOrders.empty()) return nullptr;
    TM_Order* first = longAwaitingOrders.front();
    longAwaitingOrders.erase(longAwaitingOrders.begin());
    return first;
}

void TM_OrderManager::AddCustomer(TM_Customer* customer) {
    if (customer && !HasCustomer(customer)) customers.emplace_back(customer);
}

// Also sweeps out entries whose customer has died, whichever customer is asked for.
void TM_OrderManager::RemoveCustomer(TM_Customer* customer) {
    customers.erase(std::remove_if(customers.begin(), customers.end(),
                                   [customer](const engine::Weak<TM_Customer>& c) { return !c.IsAlive() || c.Get() == customer; }),
                    customers.end());
}

bool TM_OrderManager::HasOrder(const TM_Order* order) const { return Contains(orders, order); }

bool TM_OrderManager::HasCustomer(const TM_Customer* customer) const {
    return std::any_of(customers.begin(), customers.end(), [customer](const engine::Weak<TM_Customer>& c) { return c.Get() == customer; });
}

std::vector<TM_Order*> TM_OrderManager::GetActiveOrders() const {
    std::vector<TM_Order*> active;
    for (TM_Order* order : orders)
        if (order->Active()) active.push_back(order);
    return active;
}

TM_Order* TM_OrderManager::FindActiveOrderContainingItem(const Item* item) const {
    // A dead entry of itemsLeft reads as null and would match a null item, hence the early return.
    if (!item) return nullptr;
    for (TM_Order* order : orders) {
        if (!order->Active()) continue;
        const auto& left = order->itemsLeft;
        if (std::any_of(left.begin(), left.end(), [item](const engine::Weak<Item>& it) { return it.Get() == item; })) return order;
    }
    return nullptr;
}

std::vector<TM_OrderTarget*> TM_OrderManager::GetOrderTargetsByQueueTarget(const QueueTarget* queueTarget) const {
    std::vector<TM_OrderTarget*> found;
    for (const auto& point : orderPoints) {
        TM_OrderTarget* target = point.Get();
        // The search in found covers a point that is listed twice in orderPoints.
        if (!target || target->locked || Contains(found, target)) continue;
        if (target->QueueContainsTarget(queueTarget)) found.push_back(target);
    }
    return found;
}

std::vector<TM_Customer*> TM_OrderManager::GetHintableCustomers() const {
    const Root::ROOT_DebugManager* debug = Root::Reach<Root::ROOT_DebugManager>();
    // Without a debug manager autoplay counts as off, and ignoreHint decides.
    const bool autoplay = debug && debug->autoplay;
    std::vector<TM_Customer*> hintable;
    for (const auto& entry : customers) {
        TM_Customer* who = entry.Get();
        if (!who || Contains(hintable, who)) continue;
        if (autoplay || !who->ignoreHint) hintable.push_back(who);
    }
    return hintable;
}

}  // namespace TimeManagement
