#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace TimeManagement {

class Item;
class OrderTargetSlot;

// Makes a keyed order target in a free slot when a worker sets a key; its own object also
// carries a TM_OrderTarget.
class OrderTargetVariantSwitch : public engine::Component {
public:
    std::vector<engine::Weak<Item>> keys;
    std::vector<engine::Weak<OrderTargetSlot>> orderTargetSlots;
};

}  // namespace TimeManagement
