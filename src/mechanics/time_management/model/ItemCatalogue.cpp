/*
 * Indexes producers by what they make, so that callers can ask which makers or cookers yield an
 * item. The tables are built once, from the recipes present at that moment, and recipes added
 * later are not picked up. Until Init has run, lookups return empty lists.
 */
#include "mechanics/time_management/model/ItemCatalogue.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/ItemMaker.h"

namespace TimeManagement {

namespace {

// Returns the live producers in the order they were entered, leaving out destroyed ones. A null or
// unlisted item gives an empty list.
template <class T, class Map>
std::vector<T*> Lookup(const Map& map, const Item* item) {
    std::vector<T*> out;
    if (!item) return out;
    auto it = map.find(item);
    if (it == map.end()) return out;
    out.reserve(it->second.size());
    for (const auto& w : it->second)
        if (T* t = w.Get()) out.push_back(t);
    return out;
}

// Adds the producer once per recipe, so one with two recipes for the same output is listed twice.
// Recipes without a live output are skipped.
template <class Recipes, class Map, class T>
void Enter(const Recipes& recipes, Map& map, T* producer) {
    for (const auto& recipe : recipes)
        if (const Item* output = recipe.output.Get()) map[output].emplace_back(producer);
}

}  // namespace

// Pass true for delayInitialization when recipes are still to be filled in, then call Init once
// they are ready.
ItemCatalogue::ItemCatalogue(const std::vector<ItemMaker*>& makers, const std::vector<ItemCooker*>& cookers, bool delayInitialization)
    : makers_(makers.begin(), makers.end()), cookers_(cookers.begin(), cookers.end()) {
    if (!delayInitialization) Init();
}

void ItemCatalogue::Init() {
    // A repeated call changes nothing, so the tables are not rebuilt.
    if (initialized_) return;
    CreateDictionaries();
    initialized_ = true;
}

void ItemCatalogue::CreateDictionaries() {
    itemToItemMakerDictionary.clear();
    itemToItemCookerDictionary.clear();
    for (const auto& w : makers_)
        if (ItemMaker* maker = w.Get()) Enter(maker->recipes, itemToItemMakerDictionary, maker);
    for (const auto& w : cookers_) {
        ItemCooker* cooker = w.Get();
        if (!cooker) continue;
        Enter(cooker->cookerRecipes, itemToItemCookerDictionary, cooker);
        // A cooker is a maker too: its plain recipes join the maker table again here.
        Enter(cooker->recipes, itemToItemMakerDictionary, static_cast<ItemMaker*>(cooker));
    }
}

// Cookers whose plain recipes yield the item are among the results, as makers.
std::vector<ItemMaker*> ItemCatalogue::GetItemMakers(const Item* item) const { return Lookup<ItemMaker>(itemToItemMakerDictionary, item); }

std::vector<ItemCooker*> ItemCatalogue::GetItemCookers(const Item* item) const { return Lookup<ItemCooker>(itemToItemCookerDictionary, item); }

}  // namespace TimeManagement
