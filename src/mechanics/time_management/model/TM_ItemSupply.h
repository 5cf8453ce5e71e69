#pragma once
#include <string>
#include <vector>

namespace engine {
class World;
}  // namespace engine

namespace TimeManagement {

class Item;
class ItemCooker;

// The items the level offers and the cookers that make them. Part of the level context (TM_LevelContext.h).
class TM_ItemSupply {
public:
    virtual ~TM_ItemSupply() = default;
    // A random available item of the order group, or null.
    virtual Item* GetOrderItem(const std::string& group) = 0;
    // The level offers an item of this object name.
    virtual bool IsItemAvailable(const std::string& itemName) = 0;
    // The level manager's cooker list, in its order.
    virtual std::vector<ItemCooker*> GetItemCookers() = 0;
};

// The world's part of its level context (see LevelContext).
TM_ItemSupply& ItemSupply(engine::World& world);

}  // namespace TimeManagement
