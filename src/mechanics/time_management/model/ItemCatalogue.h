#pragma once
#include <unordered_map>
#include <utility>
#include <vector>

namespace TimeManagement {

class Item;
class ItemCooker;
class ItemMaker;

// Maps each produced item to the makers and the cookers whose recipes output it.
class ItemCatalogue {
public:
    // Built at once unless delayed (then Initialize builds it).
    ItemCatalogue(std::vector<ItemMaker*> makers, std::vector<ItemCooker*> cookers, bool /*delayInitialization*/ = false)
        : makers_(std::move(makers)), cookers_(std::move(cookers)) {}  // TODO(model0)

    void Initialize() {}  // TODO(model0)
    std::vector<ItemMaker*> GetItemMakersForItem(const Item* /*item*/) const { return {}; }  // TODO(model0)
    std::vector<ItemCooker*> GetItemCookersForItem(const Item* /*item*/) const { return {}; }  // TODO(model0)

    std::unordered_map<const Item*, std::vector<ItemMaker*>> itemToItemMakerDictionary;
    std::unordered_map<const Item*, std::vector<ItemCooker*>> itemToItemCookerDictionary;

private:
    std::vector<ItemMaker*> makers_;
    std::vector<ItemCooker*> cookers_;
};

}  // namespace TimeManagement
