#pragma once
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "mechanics/time_management/guidance/objectives/TM_SideObjective.h"

namespace TimeManagement {

class Item;
class TM_Operative;
class TM_Order;

// Counts the items of some order groups handed over to customers; with serveCheck, a
// customer who leaves without one of them fails it.
class SideObjectiveServeNItems : public TM_SideObjective {
public:
    std::vector<std::string> itemNames;  // order-group names
    bool serveCheck = false;

    void Init() override;
    std::string GetObjectivesName() const override { return "_serve_n_items"; }

    // The items drawn for the groups at Init, in the order of itemNames.
    const std::vector<engine::Weak<Item>>& Items() const { return _items; }

private:
    void OnOrderService(TM_Operative* operative, TM_Order* order, const std::vector<Item*>& servedItems);
    void OnOrderComplete(TM_Order* order, bool success);
    bool Tracked(const Item* item) const;

    std::vector<engine::Weak<Item>> _items;
    bool _iconFromItem = false;
};

}  // namespace TimeManagement
