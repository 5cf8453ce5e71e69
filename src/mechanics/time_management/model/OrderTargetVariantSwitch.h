#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace TimeManagement {

class Item;
class OrderTargetSlot;
class TM_OrderTarget;

// Makes a keyed order target in a free slot when a worker sets a key; its own object also
// carries a TM_OrderTarget whose cleaning items are the candidates for the new targets.
class OrderTargetVariantSwitch : public engine::Component {
public:
    std::vector<engine::Weak<Item>> keys;
    // Object templates by name; the i-th belongs to the i-th key.
    std::vector<std::string> orderTargetTemplates;
    std::vector<engine::Weak<OrderTargetSlot>> orderTargetSlots;

    // The first free slot, or null.
    OrderTargetSlot* GetSlot() const;
    // Builds the key's variant in the slot and opens it to the customers carrying the key;
    // a key not in keys does nothing. Returns the new target, or null.
    TM_OrderTarget* SetKey(engine::Vec3 setterPosition, Item* key, OrderTargetSlot* slot);
    // Takes a cleared variant down: one this switch built goes with the holder made for it,
    // so a slot keeps no empty holder per variant it held; any other target goes alone.
    void RemoveVariant(TM_OrderTarget& variant);

private:
    std::vector<engine::Weak<engine::GameObject>> holders_;
};

}  // namespace TimeManagement
