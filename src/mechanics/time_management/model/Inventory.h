#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace TimeManagement {

class IngredientSlot;

// Data only: the gameplay keeps its inventory in the worker and shows it in InventoryView.
class Inventory : public engine::Component {
public:
    int size = 6;
    std::vector<engine::Weak<IngredientSlot>> slots;

    // size empty slots (none for a negative size).
    void Init();
};

}  // namespace TimeManagement
