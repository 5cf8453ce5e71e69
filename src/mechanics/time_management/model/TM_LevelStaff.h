#pragma once

namespace engine {
class World;
}  // namespace engine

namespace TimeManagement {

class ActionOperative;
class CheckoutRegister;
class TM_Operative;

// The level's workers and its checkout register. Part of the level context (TM_LevelContext.h).
class TM_LevelStaff {
public:
    virtual ~TM_LevelStaff() = default;
    // The level's worker of a role (a TM_Operative::Role value), or null.
    virtual TM_Operative* GetOperativeByRole(int role) = 0;
    // The level's action worker of that role index (0 Main .. 3 Helper3), or null.
    virtual ActionOperative* GetActionOperativeByRole(int role) = 0;
    // An action worker is picked up and waits for a place.
    virtual bool ActionOperativeTargeted() = 0;
    virtual void OnActionOperativeClicked() = 0;
    // Clears the pick-up and sends a waiting action worker back to idle.
    virtual void OnActionOperativeTargetNotClicked() = 0;
    // Subscribes the worker's OnTargetServicePointDespawn to the bus's ServicePointDespawned,
    // for as long as the worker lives.
    virtual void ListenServicePointDespawned(TM_Operative& operative) = 0;
    // The level's checkout register; none when the level has none.
    virtual CheckoutRegister* LevelCheckoutRegister() = 0;
};

// The world's part of its level context (see LevelContext).
TM_LevelStaff& LevelStaff(engine::World& world);

}  // namespace TimeManagement
