// The item catalogue's lookups (which makers and cookers produce an item), with 10, 100 and
// 1,000 items, each made by one maker and one cooker. A lookup costs the same whatever the
// number of items: the time per lookup stays flat across the three sizes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCatalogue.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/ItemMaker.h"

namespace {

using TimeManagement::Item;
using TimeManagement::ItemCatalogue;
using TimeManagement::ItemCooker;
using TimeManagement::ItemMaker;

// The world owns the objects behind the raw pointers in items. Members are destroyed in reverse
// order, so the catalogue goes before the world whose makers and cookers it was built from.
struct Level {
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    std::vector<Item*> items;
    std::unique_ptr<ItemCatalogue> catalogue;

    explicit Level(int count) {
        std::vector<ItemMaker*> makers;
        std::vector<ItemCooker*> cookers;
        for (int i = 0; i < count; ++i) {
            const std::string n = std::to_string(i);
            Item* item = world->CreateObject("item" + n)->AddComponent<Item>();
            Item* raw = world->CreateObject("raw" + n)->AddComponent<Item>();
            raw->type = Item::ItemType::Virtual;
            items.push_back(item);
            auto* maker = world->CreateObject("maker" + n)->AddComponent<ItemMaker>();
            // An empty input with the item as output: this maker needs nothing to start from.
            maker->recipes = {{engine::Weak<Item>(), engine::Weak<Item>(item)}};
            auto* cooker = world->CreateObject("cooker" + n)->AddComponent<ItemCooker>();
            TimeManagement::CookerRecipe recipe;
            recipe.input.Reset(raw);
            recipe.output.Reset(item);
            cooker->cookerRecipes = {recipe};
            makers.push_back(maker);
            // A cooker goes into both lists, so a count of 10 gives 20 makers and 10 cookers. Its
            // output is set only in cookerRecipes, and the check on found relies on it not being
            // counted as a maker of the item too.
            makers.push_back(cooker);
            cookers.push_back(cooker);
        }
        catalogue = std::make_unique<ItemCatalogue>(makers, cookers);
    }
};

// One iteration times two lookups, makers and cookers, while the unknown-item benchmark times one,
// so compare their figures with that in mind.
void BM_CatalogueLookup(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    size_t next = 0, found = 0;
    for (auto _ : state) {
        const Item* item = level.items[next];
        auto makers = level.catalogue->GetItemMakers(item);
        auto cookers = level.catalogue->GetItemCookers(item);
        found += makers.size() + cookers.size();
        benchmark::DoNotOptimize(makers);
        benchmark::DoNotOptimize(cookers);
        // 7 shares no factor with 10, 100 or 1,000, so each item is visited once before any
        // repeats: with ten, 0, 7, 4, 1, 8, 5, 2, 9, 6, 3. A size divisible by 7 would reach only
        // a seventh of them.
        next = (next + 7) % level.items.size();
    }
    // One maker plus one cooker per iteration, checked after the loop so that it adds nothing to
    // the timing.
    if (found != 2 * static_cast<size_t>(state.iterations())) state.SkipWithError("an item lost its maker or cooker");
    state.counters["items"] = static_cast<double>(level.items.size());
}
BENCHMARK(BM_CatalogueLookup)->Arg(10)->Arg(100)->Arg(1000);

// Asking for an item nobody makes answers empty just as fast.
void BM_CatalogueLookupUnknown(benchmark::State& state) {
    Level level(static_cast<int>(state.range(0)));
    // Created after the catalogue and named in no recipe, so the lookup has nothing to find.
    Item* stranger = level.world->CreateObject("stranger")->AddComponent<Item>();
    for (auto _ : state) {
        auto makers = level.catalogue->GetItemMakers(stranger);
        benchmark::DoNotOptimize(makers);
    }
    state.counters["items"] = static_cast<double>(level.items.size());
}
BENCHMARK(BM_CatalogueLookupUnknown)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
