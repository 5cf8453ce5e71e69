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

    // Resets the registry; with initOrderPoints refills orderPoints from the scene.
    void Init(bool /*initOrderPoints*/) {}  // TODO(model0)
    void AddOrder(TM_Order* /*order*/) {}  // TODO(model0)
    void RemoveOrder(TM_Order* /*order*/) {}  // TODO(model0)
    void AddCustomer(TM_Customer* /*customer*/) {}  // TODO(model0)
    void RemoveCustomer(TM_Customer* /*customer*/) {}  // TODO(model0)
};

}  // namespace TimeManagement
