#pragma once
#include "engine/core/Weak.h"
#include "story/PathWalker.h"

namespace TimeManagement {

class TM_Customer;
class TM_OrderTarget;

// A group member: walks after its customer to follower spots and is despawned with it.
class Follower : public Root::PathWalker {
public:
    // Set when its customer occupies a target.
    engine::Weak<TM_OrderTarget> orderTarget;
    // Set by the script when the group is spawned.
    engine::Weak<TM_Customer> customer;

    // Leaves the list of those walking out and the level's spawned actors, and destroys its object.
    void Despawn();
};

}  // namespace TimeManagement
