#include "mechanics/time_management/model/TM_OrderManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"

namespace TimeManagement {

void TM_OrderManager::Init(bool initOrderPoints) {
    orders.clear();
    customers.clear();
    deliveredItems.clear();
    orderCount = 0;
    engine::World& world = GetGameObject().GetWorld();
    if (initOrderPoints) {
        orderPoints.clear();
        for (TM_OrderTarget* target : world.FindObjectsOfType<TM_OrderTarget>()) orderPoints.emplace_back(target);
    }
    checkoutRegister.Reset(world.FindObjectOfType<CheckoutRegister>());
}

void TM_OrderManager::AddOrder(TM_Order* order) {
    if (order && !HasOrder(order)) orders.push_back(order);
}

void TM_OrderManager::RemoveOrder(TM_Order* order) { orders.erase(std::remove(orders.begin(), orders.end(), order), orders.end()); }

void TM_OrderManager::AddCustomer(TM_Customer* customer) {
    if (customer && !HasCustomer(customer)) customers.emplace_back(customer);
}

void TM_OrderManager::RemoveCustomer(TM_Customer* customer) {
    customers.erase(std::remove_if(customers.begin(), customers.end(),
                                   [customer](const engine::Weak<TM_Customer>& c) { return !c.IsAlive() || c.Get() == customer; }),
                    customers.end());
}

bool TM_OrderManager::HasOrder(const TM_Order* order) const { return std::find(orders.begin(), orders.end(), order) != orders.end(); }

bool TM_OrderManager::HasCustomer(const TM_Customer* customer) const {
    return std::any_of(customers.begin(), customers.end(), [customer](const engine::Weak<TM_Customer>& c) { return c.Get() == customer; });
}

}  // namespace TimeManagement
