#pragma once
#include <vector>

#include "core/ObjectPool.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"

namespace Root {

class ItemInput;

// One conversion: this input makes that output.
struct Recipe {
    engine::Weak<ItemInput> input, output;
};

// The two inputs an item is made of.
struct ItemRecipe {
    engine::Weak<ItemInput> firstInput, secondInput;
};

// An item to make and how many of it.
struct ItemToCreate {
    engine::Weak<ItemInput> itemToCreate;
    int ammountToMake = 0;
};

// An item of the aim game's recipe data, told apart by its picture. Configuration only: the
// aim's play compares the cells' pictures instead.
class ItemInput : public engine::Component {
public:
    std::vector<Recipe> recipes;
    ItemRecipe howToMake;
    engine::Sprite inventorySprite;  // optional

    // inventorySprite when set, else the own sprite renderer's; empty without either.
    engine::Sprite GetItemSprite() const;
    // The output of the first recipe whose input shows the same picture; none otherwise.
    ItemInput* GetOutputItem(const ItemInput* input) const;
    bool HowToMakeIsEmpty() const { return !howToMake.firstInput.WasSet() && !howToMake.secondInput.WasSet(); }
};

// Copies of an item; a returned one needs no reset.
class ItemInputPool : public ObjectPool<ItemInput> {};

}  // namespace Root
