#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/Weak.h"

namespace TimeManagement {

class Item;
class ItemCooker;
class ItemMaker;

// Maps each produced item to the makers and the cookers whose recipes output it. Items are
// keyed by their object, so two items of the same name are two entries.
class ItemCatalogue {
public:
    // The level manager hands its maker list (cookers included) and its cooker list; the
    // tables are built at once unless delayed (then Init builds them).
    ItemCatalogue(const std::vector<ItemMaker*>& makers, const std::vector<ItemCooker*>& cookers, bool delayInitialization = false);

    // Builds the tables when either is missing.
    void Init();
    bool Initialized() const { return initialized_; }
    // Live makers producing the item, in list order, once per recipe that makes it; empty
    // for none or for a null item.
    std::vector<ItemMaker*> GetItemMakers(const Item* itemProduced) const;
    std::vector<ItemCooker*> GetItemCookers(const Item* itemProduced) const;
    std::vector<ItemMaker*> operator[](const Item* itemProduced) const { return GetItemMakers(itemProduced); }

    std::unordered_map<const Item*, std::vector<engine::Weak<ItemMaker>>> itemToItemMakerDictionary;
    std::unordered_map<const Item*, std::vector<engine::Weak<ItemCooker>>> itemToItemCookerDictionary;

private:
    // Both tables from the lists, from scratch.
    void CreateDictionaries();

    std::vector<engine::Weak<ItemMaker>> makers_;
    std::vector<engine::Weak<ItemCooker>> cookers_;
    bool initialized_ = false;
};

}  // namespace TimeManagement
