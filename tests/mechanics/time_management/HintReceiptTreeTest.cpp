// The check of a level's recipes made at each gameplay start: what it links and what it reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HintFixture.h"
#include "core/ROOT_EventManager.h"
#include "mechanics/time_management/model/KeySetter.h"
#include "story/ROOT_Timeline.h"

namespace {

using namespace TimeManagement;

// Builds small levels of makers, cookers and stocks, runs the recipe check on them and compares
// its messages and links with what is expected. The check runs either through a direct
// CreateReceiptTree call or through a timeline start sent by the event hub, after a frame has
// passed since the objects were made. Messages are read from the debug manager's static logs.
// Links are read from itemSources, where an item's entry leads through source to the recipe behind
// it.
class HintReceiptTree : public tmtest::HintFixture {
protected:
    // Compares whole log entries, so the expected text must match the message to the last space
    // and bracket.
    static int Warned(const std::string& text) {
        const auto& log = Root::ROOT_DebugManager::warningLog();
        return static_cast<int>(std::count(log.begin(), log.end(), text));
    }
    // Gives null for an item without an entry and adds none, so a caller must check the result
    // before following its source.
    TM_HintManager::HintReceipt* SourceOf(const Item* item) const {
        auto found = hints->itemSources.find(item);
        return found == hints->itemSources.end() ? nullptr : found->second;
    }
};

TEST_F(HintReceiptTree, ReportsEachKindOfConcurrentOrMissingRecipe) {
    struct Row {
        std::string name;
        std::function<void()> build;
        std::string warning;  // empty: none expected
        std::string error;    // empty: none expected
    };
    // In the rows with rivals the maker built last is named first: pot is made after kettle, so
    // the text reads pot <-> kettle. The order of the build calls is therefore part of the
    // expectation.
    const std::vector<Row> rows = {
        {"an empty output",
         [this]() { TapMaker("box", {Makes(NewItem("lid"), nullptr)}); },
         "box(lid, ) output is empty. Check if ItemMaker is needed.", ""},
        {"two plain makers of one item",
         [this]() {
             Item* tea = NewItem("tea");
             TapMaker("kettle", {Makes(nullptr, tea)});
             TapMaker("pot", {Makes(nullptr, tea)});
         },
         "Remove one of concurent recipes pot( , tea) <-> kettle( , tea)", ""},
        {"two cookers of one item",
         [this]() {
             // The ovens get no hand-out recipes, so the clash can come only from the two
             // cookerRecipes that both turn raw into pie.
             Item* raw = NewItem("raw");
             Item* pie = NewItem("pie");
             TapMaker<ItemCooker>("oven_1", {})->cookerRecipes = {Cooks(raw, pie)};
             TapMaker<ItemCooker>("oven_2", {})->cookerRecipes = {Cooks(raw, pie)};
         },
         "Remove one of concurent cooking recipes oven_2(raw, pie) <-> oven_1(raw, pie)", ""},
        {"two stocked makers of one item",
         [this]() {
             Item* jam = NewItem("jam");
             Stock(TapMaker("shelf_1", {Makes(nullptr, jam)}), 2, 3);
             Stock(TapMaker("shelf_2", {Makes(nullptr, jam)}), 2, 3);
             // Each shelf's own item (its jar) can be restocked.
             TapMaker("filler", {Makes(nullptr, world->FindByName("shelf_1")->GetComponent<Item>()),
                                   Makes(nullptr, world->FindByName("shelf_2")->GetComponent<Item>())});
         },
         "Concurent cooking recipes(hint fixates on one of them) shelf_2( , jam) <-> ", ""},
        {"a stock the script refills (its object carries no item)",
         [this]() { Stock(Maker("fridge", {Makes(nullptr, NewItem("juice"))}, false), 2, 3); }, "", ""},
        {"a key setter's stock, refilled by the keys its variants give back",
         [this]() {
             // The cart is stocked and nothing makes its own item, just like the shelf in the last
             // row; the KeySetter added below is what spares it the restock error.
             ItemMaker* cart = TapMaker("tent_cart", {Makes(nullptr, NewItem("pennant"))});
             Stock(cart, 1, 1);
             cart->GetGameObject().AddComponent<KeySetter>();
         },
         "", ""},
        {"a stock nothing refills",
         [this]() { Stock(TapMaker("shelf", {Makes(nullptr, NewItem("jam"))}), 2, 3); },
         "", "There is no way to restock shelf"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row needs a fresh level: rows that expect an empty warning log come after rows
        // that have warned. The builders look up world and hints when they run, so they work on
        // the new level.
        NewLevel();
        row.build();
        Frames(1);
        hints->CreateReceiptTree();
        // An expected warning is counted by its text alone, so other warnings beside it would
        // pass; a row that expects none needs the whole log empty.
        if (!row.warning.empty()) EXPECT_EQ(Warned(row.warning), 1);
        else EXPECT_TRUE(Root::ROOT_DebugManager::warningLog().empty());
        if (!row.error.empty()) EXPECT_EQ(ErrorCount(row.error), 1);
        else EXPECT_EQ(ErrorCount("There is no way"), 0);
    }
}

TEST_F(HintReceiptTree, LinksACookerBehindThePlainMakerOfItsItemAndAStockToItsRefill) {
    Item* dough = NewItem("dough");
    Item* cake = NewItem("cake");
    Item* jam = NewItem("jam");
    TapMaker("bowl", {Makes(nullptr, dough)});
    // The oven both hands out cake and cooks it from dough, so cake has two recipes on one object.
    // They must be linked one behind the other and not reported as rivals.
    auto* oven = TapMaker<ItemCooker>("oven", {Makes(nullptr, cake)});
    oven->cookerRecipes = {Cooks(dough, cake)};
    ItemMaker* shelf = TapMaker("shelf", {Makes(nullptr, jam)});
    Stock(shelf, 2, 3);
    // The potter makes the item that the shelf's own object carries, which is what links the jam
    // stock to its refill.
    TapMaker("potter", {Makes(nullptr, shelf->OwnItem())});
    Frames(1);
    // Set before the tree is built, because the value is expected back as the cooking time of the
    // linked recipe.
    oven->doneTime = 4;
    hints->CreateReceiptTree();

    TM_HintManager::HintReceipt* cakeSource = SourceOf(cake);
    ASSERT_NE(cakeSource, nullptr);
    EXPECT_FALSE(cakeSource->cooker.IsAlive());  // the oven's hand-out is the entry
    ASSERT_NE(cakeSource->source, nullptr);
    EXPECT_EQ(cakeSource->source->cooker.Get(), oven);
    EXPECT_FLOAT_EQ(cakeSource->source->cookingTime, 4);

    TM_HintManager::HintReceipt* jamSource = SourceOf(jam);
    ASSERT_NE(jamSource, nullptr);
    ASSERT_NE(jamSource->source, nullptr);
    EXPECT_EQ(jamSource->source->target.Get()->GetGameObject().Name(), "potter");
    EXPECT_TRUE(Root::ROOT_DebugManager::warningLog().empty());
    EXPECT_TRUE(Root::ROOT_DebugManager::errorLog().empty());
}

TEST_F(HintReceiptTree, IsRebuiltWhenAGameplayTimelineStarts) {
    NewLevel();
    auto* hub = Make<Root::ROOT_EventManager>("hub");
    // The hint manager listens from its set-up on, so it starts after the hub here.
    engine::GameObject* later = world->CreateObject("Mechanic_TM_2");
    // This manager is a second one beside the fixture's hints, so the receipts are read from it.
    auto* listening = later->AddComponent<TM_HintManager>();
    TapMaker("box", {Makes(NewItem("lid"), nullptr)});
    Frames(1);
    auto* intro = Make<Root::ROOT_Timeline>("intro");
    intro->timelineType = Root::ROOT_Timeline::TimelineType::Intro;
    hub->OnTimelineStarted(intro);
    EXPECT_TRUE(listening->receipts.empty());
    auto* gameplay = Make<Root::ROOT_Timeline>("gameplay");
    gameplay->timelineType = Root::ROOT_Timeline::TimelineType::Gameplay;
    hub->OnTimelineStarted(gameplay);
    EXPECT_EQ(listening->receipts.size(), 1u);
    // A single warning shows that the intro ran no check and that the gameplay start ran just one.
    EXPECT_EQ(Warned("box(lid, ) output is empty. Check if ItemMaker is needed."), 1);
}

}  // namespace
