#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace TimeManagement {

class Item;

// One slot of an Inventory component; data only, the gameplay's inventory lives in the worker.
class IngredientSlot : public engine::Component {
public:
    engine::Weak<Item> item;
    int counter = 0;
    bool useCounter = false;
    engine::Weak<IngredientSlot> targetSlot;
    int capacity = 0;
};

}  // namespace TimeManagement
