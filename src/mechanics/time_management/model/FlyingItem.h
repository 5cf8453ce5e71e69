#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace TimeManagement {

class Item;

// Kept for scenes that carry it: item flights are made on the flying canvas instead, so
// creating one here does nothing.
class FlyingItem : public engine::Component {
public:
    void Create(Item* /*item*/, engine::GameObject* /*target*/) {}
};

}  // namespace TimeManagement
