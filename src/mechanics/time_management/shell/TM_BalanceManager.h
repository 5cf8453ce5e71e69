#pragma once
#include <string>

#include "framework/BaseBalanceManager.h"

namespace engine {
class GameObject;
}

namespace TimeManagement {

// The mechanic's balance lookups that prefer a customer's own sheet values.
class TM_BalanceManager : public Mechanics::BaseBalanceManager {
public:
    // The Customers sheet's drop speed of the group, else "satisfactionDropSpeed" for go.
    virtual float GetSatisfactionDropSpeed(const std::string& customerGenericName, engine::GameObject* go);
    // The Customers sheet's thinking time of the group, else "thinkTime" for go.
    float GetThinkingTime(const std::string& customerGenericName, engine::GameObject* go);
    // The hook a worker's inventory size passes through; unchanged.
    int ModifyInventorySize(int size) { return size; }

    // The balance value as modified for go's name (the plain value when go is null); 0
    // without the game's balance manager.
    float GetValueForObject(const std::string& name, const engine::GameObject* go) const;
};

}  // namespace TimeManagement
