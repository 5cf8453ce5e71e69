#pragma once
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/TM_PathTarget.h"

namespace TimeManagement {

class Item;
class TM_Customer;

// A spot a customer reserves and stands on.
class CustomerTarget : public TM_PathTarget {
public:
    // When set, only customers carrying this item are called here from the queue.
    engine::Weak<Item> key;
    engine::Weak<TM_Customer> customer;
    // A customer that still holds the spot after leaving it.
    engine::Weak<TM_Customer> virtualCustomer;

    // A customer holds the spot or has reserved it.
    virtual bool IsReserved() const;
    // The customer holds the spot; a spot with a speaker lends it its bubble point.
    virtual void Reserve(TM_Customer* who);
};

}  // namespace TimeManagement
