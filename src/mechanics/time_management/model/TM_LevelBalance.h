#pragma once
#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace TimeManagement {

// The balance's say on values the model reads. Part of the level context (TM_LevelContext.h).
class TM_LevelBalance {
public:
    virtual ~TM_LevelBalance() = default;
    // The customer group's drop speed, else the object's balance value.
    virtual float SatisfactionDropSpeed(const std::string& group, engine::GameObject& customer, float current) = 0;
    // The balance's hook on a scripted inventory size; unchanged by default.
    virtual int ModifyInventorySize(int size) = 0;
};

// The world's part of its level context (see LevelContext).
TM_LevelBalance& LevelBalance(engine::World& world);

}  // namespace TimeManagement
