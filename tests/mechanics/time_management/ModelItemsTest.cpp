/*
 * Checks how items are looked up, made, stocked and carried, along with cooker times, stage
 * changes and the record of visited targets. Each test builds its objects through the fixture,
 * sets their fields directly and calls the model without stepping a frame, so where an object
 * needs its setup the test calls Init itself. Balance values come from a ModelBalance tied to the
 * test's world, and reported events are read from the fixture's shell. Many tests run a table of
 * cases and print the case's input on failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelBalance.h"
#include "ModelFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "framework/TM_LevelData.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCatalogue.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "mechanics/time_management/model/Stageable.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_OperativeActionManager.h"
#include "mechanics/time_management/model/TM_Stocker.h"

using namespace TimeManagement;

namespace {

class ItemsTest : public tmtest::ModelFixture {
protected:
    Item* NewItem(const std::string& name, Item::ItemType type = Item::ItemType::Default) {
        Item* item = Make<Item>(name);
        item->type = type;
        return item;
    }
    // A null input stands for a recipe that needs nothing in hand; a null output gives a recipe
    // the catalogue has to skip.
    static ItemMaker::Recipe Makes(Item* input, Item* output) { return {engine::Weak<Item>(input), engine::Weak<Item>(output)}; }
    // Sets input and output only; whatever else a recipe holds keeps its default.
    static CookerRecipe Cooks(Item* input, Item* output) {
        CookerRecipe r;
        r.input.Reset(input);
        r.output.Reset(output);
        return r;
    }
};

TEST_F(ItemsTest, TheCatalogueFindsTheMakersAndCookersOfAnItem) {
    Item* beans = NewItem("beans");
    Item* coffee = NewItem("coffee");
    Item* dough = NewItem("dough", Item::ItemType::Virtual);
    Item* bread = NewItem("bread");
    Item* nobodys = NewItem("nobodys");
    auto* grinder = Make<ItemMaker>("grinder");
    // The grinder uses beans in one recipe and yields them in the other. Makers are found by
    // output, so it is the second recipe that puts it under beans.
    grinder->recipes = {Makes(beans, coffee), Makes(nullptr, beans)};
    auto* machine = Make<ItemMaker>("machine");
    machine->recipes = {Makes(nullptr, coffee)};
    auto* oven = Make<ItemCooker>("oven");
    oven->cookerRecipes = {Cooks(dough, bread)};
    oven->recipes = {Makes(nullptr, dough)};
    // The level manager's maker list holds the cookers too.
    ItemCatalogue catalogue({grinder, machine, oven}, {oven});
    // The makers come in the order in which they were given to the catalogue, and the vector
    // comparison checks that order too.
    EXPECT_EQ(catalogue.GetItemMakers(coffee), (std::vector<ItemMaker*>{grinder, machine}));
    EXPECT_EQ(catalogue.GetItemMakers(beans), (std::vector<ItemMaker*>{grinder}));
    EXPECT_EQ(catalogue.GetItemCookers(bread), (std::vector<ItemCooker*>{oven}));
    EXPECT_TRUE(catalogue.GetItemCookers(coffee).empty());
    // A cooker's plain recipes are entered by both passes.
    EXPECT_EQ(catalogue.GetItemMakers(dough), (std::vector<ItemMaker*>{oven, oven}));
    EXPECT_TRUE(catalogue.GetItemMakers(nobodys).empty());
    EXPECT_TRUE(catalogue.GetItemMakers(nullptr).empty());
}

TEST_F(ItemsTest, TheCatalogueKnowsItemsByTheirObjectNotTheirNameAndListsEveryKind) {
    // Two locations' teas share a name; each has its own makers.
    Item* tea = NewItem("tea", Item::ItemType::Drink);
    // Same name and same type as the first tea, so nothing but the object itself tells the two
    // apart.
    Item* otherTea = NewItem("tea", Item::ItemType::Drink);
    Item* syrup = NewItem("syrup", Item::ItemType::Virtual);
    Item* soda = NewItem("soda", Item::ItemType::AutoServe);
    auto* kettle = Make<ItemMaker>("kettle");
    kettle->recipes = {Makes(nullptr, tea)};
    auto* urn = Make<ItemMaker>("urn");
    // Covers three cases in one maker: a virtual output, an output made from that virtual item,
    // and a recipe with neither input nor output.
    urn->recipes = {Makes(nullptr, otherTea), Makes(nullptr, syrup), Makes(syrup, soda), Makes(nullptr, nullptr)};
    ItemCatalogue catalogue({kettle, urn}, {});
    // The "unknown" item is made after the catalogue was built, so no recipe can name it. Its
    // empty list and the one for null are both expected answers, not errors.
    struct Case {
        const char* name;
        Item* item;
        std::vector<ItemMaker*> makers;
    } cases[] = {{"tea", tea, {kettle}},     {"the other tea", otherTea, {urn}}, {"virtual", syrup, {urn}},
                 {"auto-served", soda, {urn}}, {"unknown", NewItem("coffee"), {}}, {"none", nullptr, {}}};
    for (const Case& c : cases) {
        EXPECT_EQ(catalogue.GetItemMakers(c.item), c.makers) << c.name;
        // The index operator has to agree with GetItemMakers in each case, null and unknown items
        // included.
        EXPECT_EQ(catalogue[c.item], c.makers) << c.name;
        EXPECT_TRUE(catalogue.GetItemCookers(c.item).empty()) << c.name;
    }
    // A recipe without output enters nothing.
    EXPECT_EQ(catalogue.itemToItemMakerDictionary.count(nullptr), 0u);
}

TEST_F(ItemsTest, ADelayedCatalogueIsEmptyUntilInit) {
    Item* tea = NewItem("tea");
    auto* kettle = Make<ItemMaker>("kettle");
    kettle->recipes = {Makes(nullptr, tea)};
    // The third argument puts off the filling. Until Init, an item that has a maker looks just
    // like one that has none, and Initialized is what tells the two situations apart.
    ItemCatalogue catalogue({kettle}, {}, true);
    EXPECT_FALSE(catalogue.Initialized());
    EXPECT_TRUE(catalogue.GetItemMakers(tea).empty());
    catalogue.Init();
    // If the second call entered the recipes again, the answer would be {kettle, kettle}.
    catalogue.Init();  // built once
    EXPECT_EQ(catalogue.GetItemMakers(tea), (std::vector<ItemMaker*>{kettle}));
}

TEST_F(ItemsTest, ADestroyedMakerIsNotAnswered) {
    Item* tea = NewItem("tea");
    auto* kettle = Make<ItemMaker>("kettle");
    kettle->recipes = {Makes(nullptr, tea)};
    ItemCatalogue catalogue({kettle}, {});
    // The kettle goes after the catalogue has taken it in, with no rebuild and no frame in
    // between, so the lookup has to leave it out at once.
    world->Destroy(&kettle->GetGameObject());
    EXPECT_TRUE(catalogue.GetItemMakers(tea).empty());
}

TEST_F(ItemsTest, TheInventorySpriteIsTheOwnThenTheRenderersThenNone) {
    Item* plain = NewItem("plain");
    EXPECT_FALSE(plain->InventorySprite().has_value());
    auto* renderer = plain->GetGameObject().AddComponent<engine::SpriteRenderer>();
    renderer->sprite.texture = "cup.png";
    ASSERT_TRUE(plain->InventorySprite().has_value());
    EXPECT_EQ(plain->InventorySprite()->texture, "cup.png");
    // The renderer still holds cup.png, so the changed answer shows that the item's own sprite
    // goes first.
    plain->inventorySprite.texture = "cup_icon.png";
    EXPECT_EQ(plain->InventorySprite()->texture, "cup_icon.png");
    struct Case {
        Item::ItemType type;
        bool real;
    } cases[] = {{Item::ItemType::Service, false}, {Item::ItemType::Virtual, false}, {Item::ItemType::Default, true},
                 {Item::ItemType::Minigame_ServeItem, true}};
    for (const auto& c : cases) {
        plain->type = c.type;
        EXPECT_EQ(plain->IsReal(), c.real) << static_cast<int>(c.type);
    }
}

TEST_F(ItemsTest, CookerTimesComeFromTheLocationsBalanceValues) {
    tmtest::ModelBalance balance(*world);
    // A key is the value's name, a percent sign and the location, as QualifiedName puts it
    // together.
    balance.Set("cookerRawTime%1_cafe", "2");
    balance.Set("cookerDoneTime%1_cafe", "7");
    // The comma is a decimal mark here: "4,5" has to be read as 4.5, not cut off at 4.
    balance.Set("cookerBurnedTime%1_cafe", "4,5");
    balance.Set("timerRawTime%1_cafe", "1");
    balance.Set("timerDoneTime%1_cafe", "3");
    balance.Set("timerBurnedTime%1_cafe", "9");
    balance.Set("cookerRawTime%2_shop", "8");
    // dial chooses between the two families of keys: false reads the cooker names, true the timer
    // names. For 1_cafe the raw time is therefore 2 or 1.
    struct Case {
        bool dial;
        const char* location;
        float raw, done, burned;
    } cases[] = {
        {false, "1_cafe", 2, 7, 4.5f},
        {true, "1_cafe", 1, 3, 9},
        {false, "2_shop", 8, 0, 0},  // missing values are 0
        {false, "", 0, 0, 0},
    };
    for (const auto& c : cases) {
        // A new oven for each case, so that no time is left over from the case before.
        auto* oven = Make<ItemCooker>("oven");
        // Has to be set before the times are read, since it decides which keys are used.
        oven->useTimerDisplay = c.dial;
        oven->SetTimesFromMasterValues(c.location);
        EXPECT_FLOAT_EQ(oven->rawTime, c.raw) << c.location << c.dial;
        EXPECT_FLOAT_EQ(oven->doneTime, c.done) << c.location << c.dial;
        EXPECT_FLOAT_EQ(oven->burnedTime, c.burned) << c.location << c.dial;
        EXPECT_FLOAT_EQ(oven->beforeBurnedTime, 3);  // set at every cooking start, not here
    }
    EXPECT_EQ(ItemCooker::QualifiedName("cookerRawTime", "1_cafe"), "cookerRawTime%1_cafe");
}

TEST_F(ItemsTest, ResettingACookerLeavesItIdleStoppedAndItsSliderFullAndHidden) {
    auto* oven = Make<ItemCooker>("oven");
    auto* slider = Make<engine::Slider>("slider");
    // Neither full nor empty, so the 1 expected later can only come from the reset.
    slider->SetValue(0.3f);
    oven->timeSlider.Reset(slider);
    // Starts away from Idle; otherwise the state check would pass even if the reset did nothing.
    oven->currentSate = ItemCooker::State::Burned;
    oven->ResetCooker();
    EXPECT_EQ(oven->currentSate, ItemCooker::State::Idle);
    EXPECT_TRUE(oven->stopped);
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    EXPECT_FALSE(slider->GetGameObject().ActiveSelf());
    // Without a slider the rest still happens.
    auto* pot = Make<ItemCooker>("pot");
    pot->currentSate = ItemCooker::State::Cooking;
    pot->ResetCooker();
    EXPECT_EQ(pot->currentSate, ItemCooker::State::Idle);
}

TEST_F(ItemsTest, SetCounterKeepsTheCountWithinTheStock) {
    auto* shelf = Make<TM_Stocker>("shelf");
    // Set without calling Init, so no extra capacity comes in and the limit is exactly 5.
    shelf->maxCount = 5;
    struct Case {
        // Counts are held between 0 and maxCount: -3 becomes 0 and 99 becomes 5, while both ends,
        // 0 and 5, are kept as they are.
        int n, count;
    } cases[] = {{-3, 0}, {0, 0}, {2, 2}, {5, 5}, {99, 5}};
    for (const auto& c : cases) {
        shelf->SetCounter(c.n);
        EXPECT_EQ(shelf->Count(), c.count) << c.n;
        EXPECT_EQ(shelf->DisplayedCount(), c.count) << c.n;
    }
}

TEST_F(ItemsTest, AnEmptyStockHidesItsSpriteUnlessVisibleWhenEmpty) {
    auto* shelf = Make<TM_Stocker>("shelf");
    auto* sprite = shelf->GetGameObject().AddComponent<engine::SpriteRenderer>();
    shelf->visibleWhenEmpty = false;
    shelf->SetCounter(0);
    EXPECT_FALSE(sprite->Enabled());
    shelf->SetCounter(1);
    EXPECT_TRUE(sprite->Enabled());
    // The sprite is enabled at this point because of the count of 1, so the next call shows that
    // going down to 0 no longer hides it.
    shelf->visibleWhenEmpty = true;
    shelf->SetCounter(0);
    EXPECT_TRUE(sprite->Enabled());
}

TEST_F(ItemsTest, StockerInitAddsTheExtraCapacityAndStartsAtTheInitialCount) {
    tmtest::ModelBalance balance(*world);
    balance.Set("restockExtraCapacity", "2");
    auto* shelf = Make<TM_Stocker>("shelf");
    shelf->maxCount = 5;
    shelf->initialCount = 3;
    shelf->Init();
    // 5 of its own plus 2 from the balance. The initial count stays 3; the extra places start
    // empty.
    EXPECT_EQ(shelf->MaxCount(), 7);
    EXPECT_EQ(shelf->Count(), 3);
    // Clamped to 7 and not to 5, so the added places can really be filled.
    shelf->SetCounter(99);
    EXPECT_EQ(shelf->Count(), 7);
}

TEST_F(ItemsTest, AnInventorySizeOutsideTheSlotsIsReportedAndClamped) {
    auto* worker = Make<TM_Operative>("chef");
    // Sizes 0 to 7 are kept silently. One outside is moved to the nearer end and reported: -1
    // gives 0 and 9 gives 7, with one message each.
    struct Case {
        int size, kept;
        bool reported;
    } cases[] = {{-1, 0, true}, {0, 0, false}, {3, 3, false}, {7, 7, false}, {9, 7, true}};
    for (const auto& c : cases) {
        // Cleared inside the loop, so the size check below counts the messages of this case alone.
        ClearLogs();
        worker->SetInventorySize(c.size);
        EXPECT_EQ(worker->InventorySize(), c.kept) << c.size;
        const auto& errors = Root::ROOT_DebugManager::timelineErrorLog();
        // ASSERT rather than EXPECT: it leaves the test on a wrong count, so errors[0] below is
        // never read from an empty log.
        ASSERT_EQ(errors.size(), c.reported ? 1u : 0u) << c.size;
        if (c.reported) {
            EXPECT_NE(errors[0].find("INVENTORY bad inventory size"), std::string::npos) << errors[0];
        }
    }
}

TEST_F(ItemsTest, WorkerInitTakesTheBalanceInventorySizeClamped) {
    tmtest::ModelBalance balance(*world);
    auto* worker = Make<TM_Operative>("chef");
    worker->Init();
    EXPECT_EQ(worker->InventorySize(), 0);  // no value: no slots
    balance.Set("defaultInventorySize", "4");
    balance.Set("idleMinTime", "2");
    // Init reads the balance again on each call, so it picks up the values set since the first
    // one.
    worker->Init();
    EXPECT_EQ(worker->InventorySize(), 4);
    EXPECT_FLOAT_EQ(worker->_idleMinTreshold, 2);
    EXPECT_FLOAT_EQ(worker->_idleMaxTreshold, 10);  // the built-in default
    // Above the limit, so Init has to clamp it just as SetInventorySize does.
    balance.Set("defaultInventorySize", "12");
    worker->Init();
    EXPECT_EQ(worker->InventorySize(), TM_Operative::kMaxInventorySize);
}

TEST_F(ItemsTest, AFullInventoryRefusesACarriedItemAndSaysSo) {
    auto* worker = Make<TM_Operative>("chef");
    // With a single slot, one carried item already fills the inventory.
    worker->SetInventorySize(1);
    Item* cup = NewItem("cup");
    Item* coffee = NewItem("coffee");
    Item* milk = NewItem("milk");
    auto* machine = Make<ItemMaker>("machine");
    machine->_operative.Reset(worker);
    // Asking only yields an action; the inventory changes when that action is run. An action that
    // tests false means the request was refused.
    ItemMaker::MakerAction take = machine->GetActionForItems(nullptr, cup);
    ASSERT_TRUE(take);
    take();
    ASSERT_EQ(worker->InventoryCount(), 1);
    EXPECT_EQ(worker->_inventory[0].item.Get(), cup);
    // Full now: a new carried item is refused.
    EXPECT_FALSE(machine->GetActionForItems(nullptr, milk));
    // A carried input in hand is swapped for the output without a free slot.
    ItemMaker::MakerAction fill = machine->GetActionForItems(cup, coffee);
    ASSERT_TRUE(fill);
    fill();
    ASSERT_EQ(worker->InventoryCount(), 1);
    EXPECT_EQ(worker->_inventory[0].item.Get(), coffee);
    // An action whose room went before it ran puts nothing in.
    ItemMaker::MakerAction late = machine->GetActionForItems(coffee, milk);
    // Swaps the coffee for an entry without an item: the push makes two entries, the erase drops
    // the first, and the count is 1 again. The action was made while coffee was in hand. Run now,
    // it finds neither its input nor a free slot and has to leave the entry empty.
    worker->_inventory.push_back({});
    worker->_inventory.erase(worker->_inventory.begin());
    late();
    EXPECT_EQ(worker->InventoryCount(), 1);
    EXPECT_EQ(worker->_inventory[0].item.Get(), nullptr);
    // An intermediate product is not carried: it starts a compound the worker holds as its
    // virtual item. No worker means no action.
    Item* step = NewItem("step", Item::ItemType::Virtual);
    ItemMaker::MakerAction start = machine->GetActionForItems(nullptr, step);
    ASSERT_TRUE(start);
    start();
    // The inventory was full and still is: the virtual step takes no slot, which is why it was
    // allowed at all.
    EXPECT_EQ(worker->InventoryCount(), 1);
    EXPECT_EQ(worker->virtualItem.Get(), step);
    EXPECT_TRUE(worker->CurrentCompound.CompoundInProcess());
    machine->_operative.Reset();
    EXPECT_FALSE(machine->GetActionForItems(nullptr, cup));
}

TEST_F(ItemsTest, PickingAndAFullInventoryRaiseTheirEvents) {
    auto* worker = Make<TM_Operative>("chef");
    worker->SetInventorySize(1);
    Item* cup = NewItem("cup");
    auto* machine = Make<ItemMaker>("machine");
    machine->_operative.Reset(worker);
    machine->GetActionForItems(nullptr, cup)();
    EXPECT_EQ(shell.picked, std::vector<Item*>{cup});
    EXPECT_EQ(shell.inventoryFull, 0);
    // Asking is enough to raise the full-inventory event, for there is no action to run here. The
    // pick event above came when the action was run.
    EXPECT_FALSE(machine->GetActionForItems(nullptr, NewItem("milk")));
    EXPECT_EQ(shell.inventoryFull, 1);
}

TEST_F(ItemsTest, AStageableStartsAtItsInitialStageClamped) {
    auto* sign = Make<Stageable>("sign");
    auto* sprite = sign->GetGameObject().AddComponent<engine::SpriteRenderer>();
    Stageable::Stage closed, open;
    closed.stageSprite.texture = "closed.png";
    open.stageSprite.texture = "open.png";
    sign->stages = {closed, open};
    // Past the last of two stages, so Init brings it down to 1 and writes that back into the
    // field.
    sign->initialStageIndex = 7;
    sign->Init();
    EXPECT_EQ(sign->initialStageIndex, 1);
    EXPECT_EQ(sign->CurrentStageIndex(), 1);
    EXPECT_EQ(sprite->sprite.texture, "open.png");
    // Unlike Init, SetStage doesn't clamp: 5 is ignored rather than taken as the last stage.
    sign->SetStage(5);  // outside: nothing
    EXPECT_EQ(sign->CurrentStageIndex(), 1);
    auto* empty = Make<Stageable>("empty");
    empty->initialStageIndex = 3;
    empty->Init();
    // With no stages the index settles at 0, although there is no stage 0 to show.
    EXPECT_EQ(empty->initialStageIndex, 0);
}

TEST_F(ItemsTest, AStageChangeRaisesTheEvent) {
    auto* sign = Make<Stageable>("sign");
    sign->stages.resize(3);
    sign->initialStageIndex = 1;
    sign->Init();
    sign->SetStage(2);
    sign->SetStage(-1);
    // The 1 comes from Init, which reports the initial stage as well, and the 2 from SetStage. The
    // call with -1 is out of range and reports nothing.
    EXPECT_EQ(shell.stages, (std::vector<int>{1, 2}));
}

TEST_F(ItemsTest, VisitedTargetsAreKeptOnceInTheLevelRecord) {
    auto* manager = Make<TM_OperativeActionManager>("actions");
    TM_LevelData level;
    // The shell hands the manager a pointer to this local record, so the visits can be read from
    // level directly.
    shell.records["1_1"] = &level;
    manager->VisitOperativeTarget("Oven", "1_1");
    manager->VisitOperativeTarget("Oven", "1_1");
    manager->VisitOperativeTarget("", "1_1");
    manager->VisitOperativeTarget("Shelf", "9_9");  // no record for that level
    // Three calls for 1_1 leave one name: the second repeats it and the third is empty.
    EXPECT_EQ(level.visitedOperativeTargets, std::vector<std::string>{"Oven"});
    EXPECT_EQ(manager->GetVisitedOperativeTargetNames("1_1"), std::vector<std::string>{"Oven"});
    EXPECT_TRUE(manager->GetVisitedOperativeTargetNames("9_9").empty());
}

}  // namespace
