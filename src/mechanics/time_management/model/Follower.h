#pragma once
#include "engine/core/Weak.h"
#include "story/PathWalker.h"

namespace TimeManagement {

class TM_Customer;
class TM_OrderTarget;

// A group member walking after its customer.
class Follower : public Root::PathWalker {
public:
    engine::Weak<TM_OrderTarget> orderTarget;
    engine::Weak<TM_Customer> customer;

    // Destroys the follower's object.
    void Despawn();
};

}  // namespace TimeManagement
