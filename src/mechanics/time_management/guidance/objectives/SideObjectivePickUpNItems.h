#pragma once
#include <string>

#include "engine/core/Weak.h"
#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"

namespace TimeManagement {

class Item;
class TM_Operative;

// Counts the picks of the one item drawn for an order group when the objective opens.
class SideObjectivePickUpNItems : public TM_SideObjective {
public:
    std::string itemName;  // order-group name

    void Init() override;
    std::string GetObjectivesName() const override { return "_pick_n_items"; }

    Item* TrackedItem() const { return _item.Get(); }

private:
    void OnItemPicked(TM_Operative* operative, Item* item);

    engine::Weak<Item> _item;
};

}  // namespace TimeManagement
