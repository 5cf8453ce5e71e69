#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/Weak.h"

namespace TimeManagement {

class Item;
class ItemCooker;
class ItemMaker;

// Maps each produced item to the makers and the cookers whose recipes output it.
class ItemCatalogue {
public:
    // The level manager hands its maker list (cookers included) and its cooker list; the
    // tables are built at once unless delayed (then Init builds them).
    ItemCatalogue(const std::vector<ItemMaker*>& makers, const std::vector<ItemCooker*>& cookers, bool delayInitialization = false);

    // Builds the tables when they were not built.
    void Init();
    bool Initialized() const { return initialized_; }
    // Live makers and cookers producing item, in list order, once per recipe that makes it;
    // empty when none.
    std::vector<ItemMaker*> GetItemMakersForItem(const Item* itemProduced) const;
    std::vector<ItemCooker*> GetItemCookersForItem(const Item* itemProduced) const;

    std::unordered_map<const Item*, std::vector<engine::Weak<ItemMaker>>> itemToItemMakerDictionary;
    std::unordered_map<const Item*, std::vector<engine::Weak<ItemCooker>>> itemToItemCookerDictionary;

private:
    std::vector<engine::Weak<ItemMaker>> makers_;
    std::vector<engine::Weak<ItemCooker>> cookers_;
    bool initialized_ = false;
};

}  // namespace TimeManagement
