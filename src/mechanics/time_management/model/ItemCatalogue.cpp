#include "mechanics/time_management/model/ItemCatalogue.h"

#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/ItemMaker.h"

namespace TimeManagement {

namespace {

template <class T, class Map>
std::vector<T*> Lookup(const Map& map, const Item* item) {
    std::vector<T*> out;
    if (!item) return out;
    auto it = map.find(item);
    if (it == map.end()) return out;
    for (const auto& w : it->second)
        if (T* t = w.Get()) out.push_back(t);
    return out;
}

}  // namespace

ItemCatalogue::ItemCatalogue(const std::vector<ItemMaker*>& makers, const std::vector<ItemCooker*>& cookers, bool delayInitialization)
    : makers_(makers.begin(), makers.end()), cookers_(cookers.begin(), cookers.end()) {
    if (!delayInitialization) Init();
}

void ItemCatalogue::Init() {
    if (initialized_) return;
    initialized_ = true;
    for (const auto& w : makers_) {
        ItemMaker* maker = w.Get();
        if (!maker) continue;
        for (const auto& recipe : maker->recipes)
            if (const Item* output = recipe.output.Get()) itemToItemMakerDictionary[output].emplace_back(maker);
    }
    for (const auto& w : cookers_) {
        ItemCooker* cooker = w.Get();
        if (!cooker) continue;
        for (const auto& recipe : cooker->cookerRecipes)
            if (const Item* output = recipe.output.Get()) itemToItemCookerDictionary[output].emplace_back(cooker);
        // A cooker is a maker too: its plain recipes join the maker table again here.
        for (const auto& recipe : cooker->recipes)
            if (const Item* output = recipe.output.Get()) itemToItemMakerDictionary[output].emplace_back(cooker);
    }
}

std::vector<ItemMaker*> ItemCatalogue::GetItemMakersForItem(const Item* item) const {
    return Lookup<ItemMaker>(itemToItemMakerDictionary, item);
}

std::vector<ItemCooker*> ItemCatalogue::GetItemCookersForItem(const Item* item) const {
    return Lookup<ItemCooker>(itemToItemCookerDictionary, item);
}

}  // namespace TimeManagement
