#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace TimeManagement {

class CheckoutRegister;
class Item;
class TM_Customer;
class TM_Order;
class TM_OrderTarget;

// The level's registry of order targets, customers and open orders.
class TM_OrderManager : public engine::Component {
public:
    std::vector<engine::Weak<TM_OrderTarget>> orderPoints;
    std::vector<engine::Weak<TM_Customer>> customers;
    int orderCount = 0;  // orders created since the last Init
    std::vector<TM_Order*> orders;  // open orders; each removes itself when destroyed
    std::vector<engine::Weak<Item>> deliveredItems;
    engine::Weak<CheckoutRegister> checkoutRegister;

    // Resets the registry (orders, customers, delivered items, orderCount); with
    // initOrderPoints refills orderPoints with the scene's order targets; finds the register.
    void Init(bool initOrderPoints);
    // Lists an open order once.
    void AddOrder(TM_Order* order);
    void RemoveOrder(TM_Order* order);
    // Lists a customer once.
    void AddCustomer(TM_Customer* customer);
    void RemoveCustomer(TM_Customer* customer);
    bool HasOrder(const TM_Order* order) const;
    bool HasCustomer(const TM_Customer* customer) const;
};

}  // namespace TimeManagement
