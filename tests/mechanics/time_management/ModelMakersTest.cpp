// Item makers: which recipe a work runs, what it puts in the worker's hands, compounds,
// stocks it takes from or refills, and products served straight to a customer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"

using namespace TimeManagement;

namespace {

// Adds two scene builders to the shared item fixture. They work as a pair: the registry that Tap
// returns is the one to hand to Wanting, because Wanting lists its guest there and does not set
// the shell's registry itself.
class MakersTest : public tmtest::ItemsFixture {
protected:
    // A guest whose active order, listed in the registry, wants the item once.
    TM_Customer* Wanting(Item* item, TM_OrderManager* registry) {
        TM_Customer* guest = Customer("guest");
        auto order = std::make_unique<TM_Order>(*world, registry);
        // The item goes into both lists before Activate, so the order is already complete when it
        // becomes active.
        order->virtualItemsLeft.emplace_back(item);
        order->itemsLeft.emplace_back(item);
        order->Activate();
        // The raw pointer has to be taken before the move on the next line, since the local
        // unique_ptr is null afterwards. The guest's list then owns the order, and guest->order
        // merely points into it.
        guest->order = order.get();
        guest->orders.push_back(std::move(order));
        registry->customers.emplace_back(guest);
        return guest;
    }
    // A stocked tap of lemonade, which flies straight to a waiting order, and its registry.
    struct LemonadeTap {
        Item* lemonade;
        ItemMaker* tap;
        TM_Stocker* stock;
        TM_Operative* worker;
        TM_OrderManager* registry;
    };
    // The recipe has no input, so a refused work in these tests comes from the order or the stock
    // and not from a missing ingredient.
    LemonadeTap Tap(int stocked) {
        Item* lemonade = NewItem("lemonade", Item::ItemType::AutoServe);
        auto* tap = Maker("tap", {Makes(nullptr, lemonade)});
        TM_Stocker* stock = Stock(tap, stocked, 5);
        TM_Operative* worker = Worker(2);
        auto* registry = Make<TM_OrderManager>("orders");
        // From here the shell points at this registry. Tests that also add a guest must set
        // shell.registry back to null before they end.
        shell.registry = registry;
        return {lemonade, tap, stock, worker, registry};
    }
};

TEST_F(MakersTest, TheRecipeAWorkRunsDependsOnHandsRoomAndStock) {
    // One row is a complete scene: what the recipe needs, what the worker holds, and what must be
    // left in the hands and on the shelf. Held items are compared by name because the items
    // themselves are created anew for each row.
    struct Case {
        const char* name;
        bool needsCup;  // the recipe is cup -> coffee, else nothing -> coffee
        int slots;
        bool holdsCup;
        bool holdsFiller;
        int stock;  // -1: no stock
        bool predicted;
        std::vector<std::string> heldAfter;
        int stockAfter;
        // Doubles as the log expectation: any value above zero also requires the "no room"
        // message.
        int fullEvents;
    };
    // A swap needs no spare slot: with one slot holding the cup, the cup goes out and the coffee
    // takes its place. A filler in that slot is not an input, so it blocks the coffee and a stock
    // of 2 stays at 2. An empty stock is a different refusal, which raises no full-inventory
    // event.
    const Case cases[] = {
        {"no input, empty hands", false, 2, false, false, -1, true, {"coffee"}, -1, 0},
        {"held input is swapped", true, 2, true, false, -1, true, {"coffee"}, -1, 0},
        {"input not held", true, 2, false, false, -1, false, {}, -1, 0},
        {"full inventory", false, 1, false, true, -1, false, {"filler"}, -1, 1},
        {"full inventory, held input swapped", true, 1, true, false, -1, true, {"coffee"}, -1, 0},
        {"last piece of the stock", false, 2, false, false, 1, true, {"coffee"}, 0, 0},
        {"empty stock", false, 2, false, false, 0, false, {}, 0, 0},
        {"full inventory leaves the stock", false, 1, false, true, 2, false, {"filler"}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one world, shell and log. Without these two resets, an event from an
        // earlier row would count towards a later one.
        shell.inventoryFull = 0;
        logs.Clear();
        Item* cup = NewItem("cup");
        Item* coffee = NewItem("coffee", Item::ItemType::Drink);
        Item* filler = NewItem("filler");
        auto* machine = Maker("machine", {Makes(c.needsCup ? cup : nullptr, coffee)});
        // A row with -1 gets no stock at all, which differs from a stock of 0: the first lets the
        // work run, the second refuses it.
        TM_Stocker* stock = c.stock >= 0 ? Stock(machine, c.stock, 5) : nullptr;
        TM_Operative* worker = Worker(c.slots);
        if (c.holdsCup) worker->AddInventoryItem(cup);
        if (c.holdsFiller) worker->AddInventoryItem(filler);
        EXPECT_EQ(Work(machine, worker), c.predicted);
        std::vector<std::string> held;
        // An empty slot becomes an empty name, so a stray null entry shows up as a mismatch
        // instead of being dereferenced.
        for (Item* item : Held(worker)) held.push_back(item ? item->GetGameObject().Name() : "");
        EXPECT_EQ(held, c.heldAfter);
        if (stock) {
            EXPECT_EQ(stock->Count(), c.stockAfter);
        }
        EXPECT_EQ(shell.inventoryFull, c.fullEvents);
        EXPECT_EQ(Logged("There is no room in inventory"), c.fullEvents > 0);
    }
}

TEST_F(MakersTest, TheStockDropsWhenTheWorkStartsAndAnEmptyStockCallsItsRestockers) {
    Item* juice = NewItem("juice", Item::ItemType::Drink);
    auto* fridge = Maker("fridge", {Makes(nullptr, juice)});
    TM_Stocker* stock = Stock(fridge, 1, 4);
    // This maker has no recipes. It is here to be called by the empty stock, and the target added
    // below is what blinks.
    auto* delivery = Maker("delivery", {});
    auto* deliveryTarget = delivery->GetGameObject().AddComponent<OperativeTarget>();
    stock->restockers.emplace_back(delivery);
    // Three slots leave room for a second juice, so the refusal further down can come from the
    // stock alone.
    TM_Operative* worker = Worker(3);

    // Start and end are called separately so that the state between them can be checked: the unit
    // has left the stock, but the hands are still empty.
    fridge->OnActionStart(worker, {}, {});
    EXPECT_EQ(stock->Count(), 0);  // taken at the start of the work
    EXPECT_EQ(shell.decremented, std::vector<TM_Stocker*>{stock});
    EXPECT_TRUE(Held(worker).empty());
    fridge->OnActionEnd(worker);
    EXPECT_EQ(Held(worker), std::vector<Item*>{juice});
    EXPECT_FALSE(deliveryTarget->IsBlinking());

    // The second tap finds it empty: nothing, and the restocker blinks for two seconds.
    EXPECT_FALSE(Work(fridge, worker));
    EXPECT_EQ(Held(worker), std::vector<Item*>{juice});
    EXPECT_EQ(stock->Count(), 0);
    EXPECT_TRUE(deliveryTarget->IsBlinking());
    // Five steps of 0.25 make 1.25 seconds, still inside the two seconds of blinking. The next
    // five bring it to 2.5 seconds, past the end.
    for (int i = 0; i < 5; ++i) world->Step(0.25f);
    EXPECT_TRUE(deliveryTarget->IsBlinking());
    for (int i = 0; i < 5; ++i) world->Step(0.25f);
    EXPECT_FALSE(deliveryTarget->IsBlinking());
}

TEST_F(MakersTest, AnItemThatFindsNoSlotWhenItLandsGivesItsStockBack) {
    Item* juice = NewItem("juice", Item::ItemType::Drink);
    auto* fridge = Maker("fridge", {Makes(nullptr, juice)});
    TM_Stocker* stock = Stock(fridge, 3, 4);
    TM_Operative* worker = Worker(1);
    fridge->OnActionStart(worker, {}, {});
    // The slot is still free at this point, so the work is predicted to succeed and one of the
    // three units is taken. The prediction is not revised when the slot fills later, which is why
    // the end of the work needs its own handling.
    ASSERT_TRUE(fridge->PredictSuccess());
    EXPECT_EQ(stock->Count(), 2);
    // Before the work ends the slot is taken by something else.
    worker->AddInventoryItem(NewItem("cake"));
    fridge->OnActionEnd(worker);
    EXPECT_EQ(worker->InventoryCount(), 1);
    EXPECT_NE(Held(worker)[0], juice);
    EXPECT_EQ(stock->Count(), 3);  // the juice was not lost: it is back on the shelf
}

TEST_F(MakersTest, AQueuedTapClaimsTheHeldPieceItWillUse) {
    Item* cup = NewItem("cup");
    Item* coffee = NewItem("coffee", Item::ItemType::Drink);
    Item* tea = NewItem("tea", Item::ItemType::Drink);
    auto* machine = Maker("machine", {Makes(cup, coffee)});
    // Recipe order matters here: the one that needs the cup comes first, and the one without input
    // is reached when no unclaimed cup is left.
    auto* kettle = Maker("kettle", {Makes(cup, coffee), Makes(nullptr, tea)});
    TM_Operative* worker = Worker(3);
    worker->AddInventoryItem(cup);
    // This call is more than a query. Choosing the recipe marks the held cup as claimed, so asking
    // the same maker again gives a different answer.
    const ItemMaker::Recipe* first = machine->GetScheduledRecipe(worker);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->output.Get(), coffee);
    // The one cup is claimed: a second tap has nothing to make it from.
    EXPECT_EQ(machine->GetScheduledRecipe(worker), nullptr);
    // Unless a recipe needs nothing.
    const ItemMaker::Recipe* fallback = kettle->GetScheduledRecipe(worker);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->output.Get(), tea);
    // Without a worker there are no hands to search, and the result is null rather than a crash.
    EXPECT_EQ(machine->GetScheduledRecipe(nullptr), nullptr);
}

// Virtual items are the intermediate products. Each one sits in the worker's virtualItem until the
// next maker takes it as input, and the first non-virtual output ends the compound and lands in a
// slot.
TEST_F(MakersTest, ACompoundIsStartedContinuedAndFinishedAcrossMakers) {
    Item* bun = NewItem("bun", Item::ItemType::Virtual);
    Item* bunWithPatty = NewItem("bun_patty", Item::ItemType::Virtual);
    Item* burger = NewItem("burger", Item::ItemType::Food);
    auto* buns = Maker("buns", {Makes(nullptr, bun)});
    auto* grill = Maker("grill", {Makes(bun, bunWithPatty)});
    auto* wrap = Maker("wrap", {Makes(bunWithPatty, burger)});
    TM_Stocker* patties = Stock(grill, 2, 5);
    TM_Operative* worker = Worker(2);
    // The flag follows from the grill's output being virtual, and it delays the payment: the
    // patties stay at 2 after the grill's step and drop to 1 after the wrap's.
    EXPECT_TRUE(grill->isStockerInCompound);

    // The grill cannot continue a compound that has not started.
    EXPECT_FALSE(Work(grill, worker));

    EXPECT_TRUE(Work(buns, worker));
    EXPECT_EQ(worker->virtualItem.Get(), bun);
    EXPECT_TRUE(worker->CurrentCompound.CompoundInProcess());
    EXPECT_TRUE(Held(worker).empty());  // an intermediate product is never carried

    EXPECT_TRUE(Work(grill, worker));
    EXPECT_EQ(worker->virtualItem.Get(), bunWithPatty);
    EXPECT_EQ(patties->Count(), 2);  // a stock in a compound pays when the compound finishes

    EXPECT_TRUE(Work(wrap, worker));
    EXPECT_EQ(Held(worker), std::vector<Item*>{burger});
    EXPECT_EQ(worker->virtualItem.Get(), nullptr);
    EXPECT_FALSE(worker->CurrentCompound.CompoundInProcess());
    EXPECT_EQ(patties->Count(), 1);
    // The flag in each pair is true for the step that opened the compound. The grill's refused
    // attempt at the beginning leaves no entry.
    const std::vector<std::pair<Item*, bool>> steps{{bun, true}, {bunWithPatty, false}, {burger, false}};
    EXPECT_EQ(shell.compoundSteps, steps);
    // Finishing has already settled the stocks, so the ingredient list must be empty or the next
    // compound would inherit these entries.
    const std::vector<engine::Weak<Item>>& used = worker->CurrentCompound._compoundIngredients;
    EXPECT_TRUE(used.empty());
}

TEST_F(MakersTest, ACompoundsLastStepWithoutRoomKeepsTheIngredientsStocks) {
    Item* bun = NewItem("bun", Item::ItemType::Virtual);
    Item* burger = NewItem("burger", Item::ItemType::Food);
    auto* buns = Maker("buns", {Makes(nullptr, bun)});
    auto* wrap = Maker("wrap", {Makes(bun, burger)});
    TM_Stocker* bunStock = Stock(buns, 2, 5);
    TM_Operative* worker = Worker(1);
    ASSERT_TRUE(buns->isStockerInCompound);
    EXPECT_TRUE(Work(buns, worker));
    // The virtual bun takes up no slot, so the cake still fits into the single one and leaves no
    // room for the burger.
    worker->AddInventoryItem(NewItem("cake"));
    EXPECT_FALSE(Work(wrap, worker));
    EXPECT_EQ(shell.inventoryFull, 1);
    // The bun's stock would be charged when the compound finishes. The wrap is refused, so both
    // units are still there.
    EXPECT_EQ(bunStock->Count(), 2);
    EXPECT_EQ(worker->InventoryCount(), 1);
}

TEST_F(MakersTest, ARestockerRefillsAnotherStockAndRefusesAFullOne) {
    // The delivery's product carries the fridge's stock: a restock recipe.
    Item* bottles = NewItem("bottles");
    auto* bottleStock = bottles->GetGameObject().AddComponent<TM_Stocker>();
    // Limits and starting count are set before Init, and the stock then counts up from 1: two
    // deliveries reach the maximum of 3 and the third is refused.
    bottleStock->maxCount = 3;
    bottleStock->initialCount = 1;
    bottleStock->Init();
    auto* delivery = Maker("delivery", {Makes(nullptr, bottles)});
    TM_Operative* worker = Worker(2);

    EXPECT_TRUE(Work(delivery, worker));
    EXPECT_EQ(bottleStock->Count(), 2);
    EXPECT_EQ(shell.restocked, std::vector<TM_Stocker*>{bottleStock});
    EXPECT_TRUE(Held(worker).empty());  // a restock carries nothing
    EXPECT_TRUE(Work(delivery, worker));
    EXPECT_EQ(bottleStock->Count(), 3);
    EXPECT_FALSE(Work(delivery, worker));  // full
    EXPECT_EQ(bottleStock->Count(), 3);
    // The refused delivery is not reported to the shell, so two entries remain after three works.
    EXPECT_EQ(shell.restocked.size(), 2u);
}

// Two numbers are kept apart: Count jumps to 3 as soon as the work is done, while DisplayedCount
// follows the items that fly to the shelf.
TEST_F(MakersTest, RestockedUnitsAppearOneByOneAsTheirItemsLand) {
    Item* bottles = NewItem("bottles");
    auto* bottleStock = bottles->GetGameObject().AddComponent<TM_Stocker>();
    engine::GameObject* counterObject = world->CreateObject("counter");
    counterObject->SetParent(&bottles->GetGameObject());
    counterObject->AddComponent<StockerCounter>();
    bottleStock->maxCount = 5;
    bottleStock->initialCount = 0;
    bottleStock->incrementValue = 3;
    bottleStock->flyingItemDelay = 0.1f;
    bottleStock->Init();
    auto* delivery = Maker("delivery", {Makes(nullptr, bottles)});
    TM_Operative* worker = Worker(2);
    ASSERT_TRUE(Work(delivery, worker));
    EXPECT_EQ(bottleStock->Count(), 3);
    // The list starts with the number visible right after the work, which is already 1.
    std::vector<int> shown{bottleStock->DisplayedCount()};
    // A step of 0.05 is half the delay between items, so two landings do not fall into the same
    // step and skip a number. Six steps cover 0.3 seconds, enough for the remaining two units.
    for (int i = 0; i < 6; ++i) {
        world->Step(0.05f);
        // Only changes are recorded, so the result does not depend on how many steps pass between
        // two landings.
        if (shown.back() != bottleStock->DisplayedCount()) shown.push_back(bottleStock->DisplayedCount());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));

    // With one flight for the whole restock the number is shown whole.
    bottleStock->flyingItemsCountDependentOnIncrement = false;
    // Two more units bring the stock from 3 to exactly its maximum of 5, so the delivery is still
    // accepted.
    bottleStock->incrementValue = 2;
    ASSERT_TRUE(Work(delivery, worker));
    EXPECT_EQ(bottleStock->Count(), 5);
    EXPECT_EQ(bottleStock->DisplayedCount(), 5);
}

TEST_F(MakersTest, ARestockerThatSchedulesItselfIsQueuedAgainUntilTheStockIsFull) {
    Item* bottles = NewItem("bottles");
    auto* bottleStock = bottles->GetGameObject().AddComponent<TM_Stocker>();
    bottleStock->maxCount = 3;
    bottleStock->initialCount = 1;
    bottleStock->autoScheduleRestock = true;
    bottleStock->Init();
    auto* delivery = Maker("delivery", {Makes(nullptr, bottles)});
    auto* target = delivery->GetGameObject().AddComponent<OperativeTarget>();
    delivery->Init();
    TM_Operative* worker = Worker(2);
    // The first work raises the stock from 1 to 2. That is below 3, so the delivery's own target
    // is queued again. The second reaches 3 and queues nothing.
    ASSERT_TRUE(Work(delivery, worker));
    ASSERT_EQ(shell.targetsAdded.size(), 1u);
    EXPECT_EQ(shell.targetsAdded[0].first, target);
    ASSERT_TRUE(Work(delivery, worker));
    EXPECT_EQ(bottleStock->Count(), 3);
    EXPECT_EQ(shell.targetsAdded.size(), 1u);  // full now: not again
}

TEST_F(MakersTest, AnAutoServedProductGoesOnlyToACustomerWhoseOrderWantsIt) {
    const LemonadeTap t = Tap(2);
    Item* lemonade = t.lemonade;
    ItemMaker* tap = t.tap;
    TM_Stocker* stock = t.stock;
    TM_Operative* worker = t.worker;
    TM_OrderManager* registry = t.registry;

    // Nobody wants it: no action, and the stock is not counted down.
    EXPECT_FALSE(Work(tap, worker));
    EXPECT_EQ(stock->Count(), 2);

    TM_Customer* guest = Wanting(lemonade, registry);
    // The search takes just the item and finds the guest through the order. An item that is in
    // nobody's order gives null.
    EXPECT_EQ(ItemMaker::GetTargetCustomer(lemonade), guest);
    EXPECT_EQ(ItemMaker::GetTargetCustomer(NewItem("water")), nullptr);

    EXPECT_TRUE(Work(tap, worker));
    EXPECT_EQ(stock->Count(), 1);
    EXPECT_TRUE(Held(worker).empty());
    // A served product never passes through the hands. It is listed as being delivered, and with
    // the single wanted item on its way the order already counts as full.
    ASSERT_EQ(registry->currentlyDeliveringItems.size(), 1u);
    EXPECT_EQ(registry->currentlyDeliveringItems[0].Get(), lemonade);
    EXPECT_TRUE(guest->order->IsFullOrder);
    // The registry goes before the guest when the world closes.
    shell.registry = nullptr;
}

// One lemonade ordered: a second tap on the tap sends none, so the order is not served, and
// paid, once per tap.
TEST_F(MakersTest, AnAutoServedProductOrderedOnceIsSentOnce) {
    // Three units in stock rule out an empty tap as the reason for the second refusal. One is
    // sent, so 2 remain.
    const LemonadeTap t = Tap(3);
    Wanting(t.lemonade, t.registry);

    EXPECT_TRUE(Work(t.tap, t.worker));
    EXPECT_FALSE(Work(t.tap, t.worker));
    EXPECT_EQ(t.stock->Count(), 2);
    EXPECT_EQ(t.registry->currentlyDeliveringItems.size(), 1u);
    // An item already on its way no longer counts as wanted, so the guest stops being a target
    // before the lemonade arrives.
    EXPECT_EQ(ItemMaker::GetTargetCustomer(t.lemonade), nullptr);
    shell.registry = nullptr;
}

TEST_F(MakersTest, AnIngredientForACookerIsHandedOverOnlyWhileTheCookerIsIdle) {
    Item* dough = NewItem("dough", Item::ItemType::Virtual);
    Item* bread = NewItem("bread", Item::ItemType::Food);
    auto* table = Maker("table", {Makes(nullptr, dough)});
    auto* oven = Maker<ItemCooker>("oven", {});
    // The oven has no maker recipes of its own. What it accepts is in cookerRecipes, filled in
    // before Init.
    oven->cookerRecipes = {Cooks(dough, bread)};
    oven->Init();
    shell.cookers = {oven};
    TM_Operative* worker = Worker(2);
    EXPECT_EQ(ItemMaker::GetTargetCooker(dough), oven);
    // Bread is what the oven produces, not what it takes, so it matches no cooker.
    EXPECT_EQ(ItemMaker::GetTargetCooker(bread), nullptr);

    EXPECT_TRUE(Work(table, worker));
    EXPECT_EQ(oven->currentSate, ItemCooker::State::Cooking);
    // The cooker remembers the object that filled it, here the table and not the worker.
    EXPECT_EQ(oven->TriggerOfCurrentCooker(), &table->GetGameObject());
    EXPECT_EQ(oven->receivedItem.Get(), nullptr);  // used up by the filling
    ASSERT_NE(oven->CurrentCookerRecipe(), nullptr);
    EXPECT_EQ(oven->CurrentCookerRecipe()->output.Get(), bread);
    EXPECT_TRUE(Held(worker).empty());
    // Busy: a second hand-over is refused.
    EXPECT_FALSE(Work(table, worker));
}

TEST_F(MakersTest, APredictionFollowsOneStepDownAChainOfOneRecipeMakers) {
    Item* beans = NewItem("beans");
    Item* espresso = NewItem("espresso");
    Item* latte = NewItem("latte");
    auto* grinder = beans->GetGameObject().AddComponent<ItemMaker>();
    grinder->recipes = {Makes(nullptr, espresso)};
    // With this flag the lookup answers with what the item's own maker would produce: beans give
    // espresso. Without it the item stands for itself.
    grinder->getLastOutputOfOutput = true;
    EXPECT_EQ(ItemMaker::GetOutputOfItem(beans), espresso);
    grinder->getLastOutputOfOutput = false;
    EXPECT_EQ(ItemMaker::GetOutputOfItem(beans), beans);
    grinder->getLastOutputOfOutput = true;
    // With two recipes the output is ambiguous, so the lookup logs the misuse and returns null
    // instead of picking one.
    grinder->recipes.push_back(Makes(nullptr, latte));
    EXPECT_EQ(ItemMaker::GetOutputOfItem(beans), nullptr);
    EXPECT_TRUE(Logged("Method is for use only on chain of one-recipe items"));
    EXPECT_EQ(ItemMaker::GetOutputOfItem(latte), latte);  // no maker on it
    EXPECT_EQ(ItemMaker::GetOutputOfItem(nullptr), nullptr);
}

}  // namespace
