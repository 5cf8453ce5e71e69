#pragma once
#include <functional>
#include <vector>

#include "engine/core/Weak.h"
#include "mechanics/time_management/model/TM_Mechanics.h"

namespace TimeManagement {

class Item;
class TM_Operative;

// A place where a worker gets something: recipes input -> output.
class ItemMaker : public TM_Mechanics {
public:
    struct Recipe {
        engine::Weak<Item> input;
        engine::Weak<Item> output;
    };
    using MakerAction = std::function<void()>;

    std::vector<Recipe> recipes;
    // The restock amount won in a restock minigame.
    int minigameIncrementValue = 0;
    engine::Weak<TM_Operative> _operative;  // the worker of the current action

    const std::vector<Recipe>& Recipes() const { return recipes; }
    // One action for the remembered worker, or none. A carried output needs room: a free
    // slot, or a carried input it replaces; without room the worker shows "inventory_full"
    // and InventoryFull is raised. The action puts the output into the inventory.
    MakerAction GetActionForItems(Item* inputItem, Item* outputItem);
};

}  // namespace TimeManagement
