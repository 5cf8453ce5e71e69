#pragma once
#include <string>
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace TimeManagement {

class CustomerTarget;
class TM_Customer;

// The level's customers as a crowd: who is active, who walks out and where to. Part of the level context (TM_LevelContext.h).
class TM_LevelCrowd {
public:
    virtual ~TM_LevelCrowd() = default;
    // The level's despawn spot for customers without a target: the forced one when set, else
    // the plain one; null when the level has neither.
    virtual CustomerTarget* GlobalDespawn() = 0;
    virtual CustomerTarget* LevelDespawnSpot() = 0;
    // Lists or unlists a customer's or follower's object as walking out.
    virtual void SetGoingToDespawn(engine::GameObject& object, bool going) = 0;
    // The scene objects of customers and followers walking out, and the level's plain
    // despawn spot (not the forced one).
    virtual std::vector<engine::GameObject*> CustomersGoingToDespawn() = 0;
    virtual void AddActiveCustomer(TM_Customer& customer) = 0;
    virtual void SetLeavingCustomer(engine::GameObject& customer, bool leaving) = 0;
    // The index of the last queued order the script released for this timeline id, or -1.
    virtual int QueuedOrderPlayed(const std::string& timelineId) = 0;
};

// The world's part of its level context (see LevelContext).
TM_LevelCrowd& LevelCrowd(engine::World& world);

}  // namespace TimeManagement
