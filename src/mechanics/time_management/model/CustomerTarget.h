#pragma once
#include <functional>
#include <vector>

#include "engine/core/Weak.h"
#include "mechanics/time_management/model/TM_PathTarget.h"

namespace TimeManagement {

class Follower;
class FollowerTarget;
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

    // The arriving walker idles; onFinish is not called.
    void Interact(Root::PathWalker* walker, std::function<void()> onFinish) override;
    // A customer holds the spot or has reserved it.
    virtual bool IsReserved() const;
    // A follower arriving at one of the spot's follower places idles.
    virtual void FollowerInteract(Follower* follower, FollowerTarget* followerTarget);
    // The customer holds the spot; a spot with a speaker lends it its bubble point.
    virtual void Reserve(TM_Customer* who);
    // What a worker tapping the spot would serve; a plain spot has nothing.
    virtual std::vector<Item*> GetOrderItems() const;
    // The follower places on the spot's object, in component order.
    std::vector<FollowerTarget*> GetFollowerTargets() const;
};

}  // namespace TimeManagement
