/*
 * Checks what a worker predicts from taps it has not finished yet, and how the worker and place
 * behind a tap are chosen. A scripted maker or cooker names the recipe; Tap or AddTarget turns it
 * into a ghost, shared between the worker's _inventoryGhosts and the event that should fulfil it.
 * Tests then read the ghosts, the queue and the current event back, mostly without letting
 * simulated time pass. SetUp provides one chef and four items. Table-driven tests that call
 * NewWorld place their own objects again afterwards and leave the fixture's pointers alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorkerFixture.h"
#include "engine/core/Log.h"
#include "mechanics/time_management/model/ActionOperativeTarget.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/InventoryView.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "mechanics/time_management/model/ItemView.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_OperativeActionManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "mechanics/time_management/model/TM_Stocker.h"

using namespace TimeManagement;
using Role = TM_Operative::Role;

namespace {

// A maker whose queued tap runs the recipe the test names.
class ScriptedMaker : public ItemMaker {
public:
    // Not owned. Tests point it at a recipe on their own stack, which must outlive the taps that
    // read it; null stands for a tap with nothing to make.
    const Recipe* scheduled = nullptr;
    const Recipe* GetScheduledRecipe(TM_Operative*) override { return scheduled; }
};

// The same override on the cooker side, needed because a cooker continues a compound differently
// from a maker.
class ScriptedCooker : public ItemCooker {
public:
    const Recipe* scheduled = nullptr;
    const Recipe* GetScheduledRecipe(TM_Operative*) override { return scheduled; }
};

// Shared ground for the tests: plain items as finished products, virtual ones as intermediates,
// and one main worker to tap with.
class OperativePredictionTest : public tmtest::WorkerFixture {
protected:
    void SetUp() override {
        WorkerFixture::SetUp();
        bun = Make<Item>("bun");
        tea = Make<Item>("tea");
        dough = Make<Item>("dough");
        // The type makes dough an intermediate of a compound instead of a product; bun and tea
        // keep the default type.
        dough->type = Item::ItemType::Virtual;
        filling = Make<Item>("filling");
        filling->type = Item::ItemType::Virtual;
        chef = Worker("chef", Role::Main, "door");
        // Tests begin one simulated step after the chef was placed at the door.
        Step();
    }
    // Puts the maker on the same game object as the target, so that a tap on the target finds it.
    // The maker is returned for scripting, while the target to tap is kept under its name; using a
    // name again replaces the earlier entry.
    ScriptedMaker* Maker(const std::string& name, const std::string& at) {
        auto* target = Place(name, at);
        auto* maker = target->GetGameObject().AddComponent<ScriptedMaker>();
        targets[name] = target;
        return maker;
    }
    // A null input describes a recipe that starts from nothing. Both ends are weak references, so
    // the recipe keeps no item alive.
    static ItemMaker::Recipe R(Item* input, Item* output) { return {engine::Weak<Item>(input), engine::Weak<Item>(output)}; }
    // Flattens the predictions to item pointers in list order, so one comparison covers content,
    // order and count together.
    std::vector<Item*> Ghosts() const {
        std::vector<Item*> items;
        for (const auto& ghost : chef->_inventoryGhosts) items.push_back(ghost->item.Get());
        return items;
    }

    Item *bun = nullptr, *tea = nullptr, *dough = nullptr, *filling = nullptr;
    TM_Operative* chef = nullptr;
    // Filled by Maker alone; a target made with Place directly is not in here. Reading an unknown
    // name with [] inserts a null target instead of failing.
    std::map<std::string, OperativeTarget*> targets;
};

// The first tap becomes the current event at once and carries the tea ghost, which is why the
// queue holds just the second tap, without a ghost.
TEST_F(OperativePredictionTest, AQueuedRecipeIsPredictedAndSharedByNoOtherTap) {
    auto* shelf = Maker("shelf", "shelf");
    const ItemMaker::Recipe pour = R(nullptr, tea);
    shelf->scheduled = &pour;
    Tap(chef, targets["shelf"]);
    shelf->scheduled = nullptr;  // the second tap finds nothing to make
    Tap(chef, targets["shelf"]);
    EXPECT_EQ(Ghosts(), std::vector<Item*>{tea});
    ASSERT_EQ(chef->_schedule.size(), 1u);
    EXPECT_EQ(chef->_schedule[0].ghostItem, nullptr);
    // Compares the shared pointers, not the items: the event must refer to the very entry in the
    // list, so that a change made through one is seen through the other.
    EXPECT_EQ(chef->_currentEvent.ghostItem, chef->_inventoryGhosts[0]);
    // Output parameters of GetItemData. Starting ghost at false means the true expected below must
    // come from the call.
    bool ghost = false, thrown = false;
    float left = 0;
    EXPECT_EQ(chef->GetItemData(0, ghost, thrown, left), tea);  // shown as the coming item
    EXPECT_TRUE(ghost);
}

// The recipe's output sits on an object with a stocker, and the prediction must name the item on
// the tapped crate's own object instead of that output.
TEST_F(OperativePredictionTest, ARestockingRecipePredictsTheTappedTargetsOwnItem) {
    auto* crate = Maker("crate", "shelf");
    auto* own = crate->GetGameObject().AddComponent<Item>();
    auto* stock = Make<Item>("juice stock");
    stock->GetGameObject().AddComponent<TM_Stocker>();
    const ItemMaker::Recipe restock = R(nullptr, stock);
    crate->scheduled = &restock;
    Tap(chef, targets["crate"]);
    EXPECT_EQ(Ghosts(), std::vector<Item*>{own});
}

TEST_F(OperativePredictionTest, AnIntermediateThatACookerTakesIsMarkedForTheCooker) {
    auto* table = Maker("table", "table");
    const ItemMaker::Recipe knead = R(nullptr, dough);
    table->scheduled = &knead;
    auto* oven = Make<ItemCooker>("oven");
    // The recipe slot has to exist before its weak references can be pointed at dough and bun.
    oven->cookerRecipes.resize(1);
    oven->cookerRecipes[0].input.Reset(dough);
    oven->cookerRecipes[0].output.Reset(bun);
    // The oven exists in the world in both passes, so its presence in the shell's cooker list is
    // the one thing that differs and must decide the mark.
    for (bool cookerThere : {false, true}) {
        // Drops the ghost of the previous pass; otherwise the size check below would count two and
        // index 0 would be the old one.
        chef->_inventoryGhosts.clear();
        shell.cookers.clear();
        if (cookerThere) shell.cookers.push_back(oven);
        chef->AddTarget(targets["table"], false, false, false, false, false);
        ASSERT_EQ(chef->_inventoryGhosts.size(), 1u);
        EXPECT_EQ(chef->_inventoryGhosts[0]->inCooker, cookerThere);
    }
}

// Dough is predicted first, then a recipe that takes dough and gives filling. The second tap must
// extend the dough ghost, not append another: the list stays at two entries, the compound and tea.
TEST_F(OperativePredictionTest, ATapThatContinuesACompoundAddsAStepToItsPrediction) {
    auto* counter = Maker("counter", "counter");
    const ItemMaker::Recipe knead = R(nullptr, dough);
    const ItemMaker::Recipe fill = R(dough, filling);
    counter->scheduled = &knead;
    chef->AddTarget(targets["counter"], false, false, false, false, false);
    // With tea last in the list, the compound can be found only by looking past the newest
    // prediction.
    chef->AddGhostItem(tea);  // an unrelated prediction after it
    counter->scheduled = &fill;
    // Started after the first tap, so the message checked below belongs to the second one.
    engine::LogCapture capture;
    chef->AddTarget(targets["counter"], false, false, false, false, false);
    ASSERT_EQ(chef->_inventoryGhosts.size(), 2u);
    const auto& compound = chef->_inventoryGhosts[0];
    // The first tap made the ghost without any step, so the second brings the count to one. The
    // log names dough, which the recipe takes, while the stored step is filling, which it gives.
    ASSERT_EQ(compound->receipeSteps.size(), 1u);
    EXPECT_EQ(compound->receipeSteps[0].Get(), filling);
    EXPECT_EQ(compound->item.Get(), filling);  // it now shows the newest product
    EXPECT_TRUE(capture.Contains("Added recipe step: dough"));
    EXPECT_EQ(chef->_schedule.back().ghostItem, compound);  // both taps share it
}

// Starting from [tea], the first call appends and gives [tea, bun]; the second, with its fourth
// flag set, puts a separate bun at the front and gives [bun, tea, bun].
TEST_F(OperativePredictionTest, ACookerContinuingACompoundPredictsAPieceOfItsOwnFirstWhenAsked) {
    auto* target = Place("oven", "oven");
    auto* cooker = target->GetGameObject().AddComponent<ScriptedCooker>();
    const ItemMaker::Recipe bake = R(dough, bun);
    cooker->scheduled = &bake;
    chef->AddGhostItem(tea);
    chef->AddTarget(target, false, false, false, false, false);
    chef->AddTarget(target, false, false, false, true, false);
    EXPECT_EQ(Ghosts(), (std::vector<Item*>{bun, tea, bun}));
}

// The counter's recipe takes dough, so dough survives the tap; the shelf's takes bun, so the tap
// there clears the chef's virtual item.
TEST_F(OperativePredictionTest, AMakerThatCannotContinueTheCompoundGivesItUp) {
    auto* shelf = Maker("shelf", "shelf");
    // Fills the maker's recipe list and leaves scheduled at null, so these taps have no scheduled
    // recipe and the list is what tells the two places apart.
    shelf->recipes = {R(bun, tea)};
    auto* counter = Maker("counter", "counter");
    counter->recipes = {R(dough, filling)};
    for (const char* name : {"counter", "shelf"}) {
        // Given again in each pass, so that the result does not depend on what the previous tap
        // left behind.
        chef->SetVirtualItem(dough);
        // Clears the target of the previous pass, so the next tap meets a worker without a queue.
        chef->Halt();
        Tap(chef, targets[name]);
        // Only a maker taking the intermediate keeps it.
        EXPECT_EQ(chef->virtualItem.Get(), std::string(name) == "counter" ? dough : nullptr) << name;
    }
}

// The virtual item held at success is matched against the remaining steps. Holding dough turns
// [dough, filling] into [filling]; holding filling empties it; holding dough once more matches
// nothing.
TEST_F(OperativePredictionTest, ASucceededStepOfACompoundIsCrossedOffItsPrediction) {
    auto ghost = std::make_shared<TM_Operative::InventoryItem>();
    ghost->item.Reset(filling);
    ghost->receipeSteps = {engine::Weak<Item>(dough), engine::Weak<Item>(filling)};
    chef->_inventoryGhosts = {ghost};
    // The event must point to the same ghost as the list, since success is crossed off through the
    // event while the test watches the object itself.
    chef->_currentEvent.ghostItem = ghost;
    chef->SetVirtualItem(dough);
    // Set by hand so that the two later checks can tell a call that leaves the flag alone from the
    // one that clears it.
    chef->CurrentCompound.ShouldBubbleBeClosed = true;
    engine::LogCapture capture;
    chef->EventSucceded();
    ASSERT_EQ(ghost->receipeSteps.size(), 1u);
    EXPECT_TRUE(capture.Contains("Removed recipe step: dough"));
    EXPECT_TRUE(chef->CurrentCompound.ShouldBubbleBeClosed);  // a step is still to come
    chef->SetVirtualItem(filling);
    chef->EventSucceded();
    EXPECT_TRUE(ghost->receipeSteps.empty());
    EXPECT_FALSE(chef->CurrentCompound.ShouldBubbleBeClosed);  // the bubble closed with the last step
    // Crossing off the last step does not remove the prediction itself; the ghost stays listed
    // with no steps left.
    EXPECT_EQ(chef->_inventoryGhosts.size(), 1u);
    // A virtual item the prediction knows nothing of fails the event.
    chef->SetVirtualItem(dough);
    // No step is left to match, so this call takes the failure path, which logs and drops the
    // predictions.
    chef->EventSucceded();
    EXPECT_TRUE(chef->_inventoryGhosts.empty());
    EXPECT_TRUE(capture.Contains("Event failed"));
}

// A prediction alone is enough while no listed cooker makes the item. Once one does, its state
// decides.
TEST_F(OperativePredictionTest, ACookedItemIsComingOnlyWhenItsCookerIsReady) {
    auto* oven = Make<ItemCooker>("oven");
    oven->cookerRecipes.resize(1);
    oven->cookerRecipes[0].output.Reset(bun);
    EXPECT_FALSE(chef->IsGettingItem(bun));  // nothing predicted
    chef->AddGhostItem(bun);
    EXPECT_TRUE(chef->IsGettingItem(bun));  // no cooker makes it
    shell.cookers = {oven};
    // The item counts as coming while the oven holds it finished, in Done and BeforeBurned. Before
    // that it is not ready, and a burned one is no bun any more.
    struct Case {
        ItemCooker::State state;
        bool coming;
    } const cases[] = {{ItemCooker::State::Idle, false},
                       {ItemCooker::State::Cooking, false},
                       {ItemCooker::State::Done, true},
                       {ItemCooker::State::BeforeBurned, true},
                       {ItemCooker::State::Burned, false}};
    for (const Case& c : cases) {
        // The state is written directly and no time passes, so the oven cannot move on to another
        // state before the check.
        oven->currentSate = c.state;
        EXPECT_EQ(chef->IsGettingItem(bun), c.coming) << static_cast<int>(c.state);
    }
}

// The redirect needs all of these at once: a register worked by the tapped worker's role, a
// customer whose next action is Leave, a clean table, and no service point that bills on the spot.
// The cases after the first break one condition each.
TEST_F(OperativePredictionTest, ATapOnATableWhoseCustomerWaitsToPaySendsTheRegistersWorkerThere) {
    struct Case {
        const char* name;
        bool registerThere;
        Role registerRole;
        TM_Customer::Action next;
        bool dirty, redirected;
        bool billsItself = false;  // its service point takes the money there (no autoBill)
    } const cases[] = {
        {"waits to pay", true, Role::Main, TM_Customer::Action::Leave, false, true},
        {"still eating", true, Role::Main, TM_Customer::Action::Consume, false, false},
        {"dirty table", true, Role::Main, TM_Customer::Action::Leave, true, false},
        {"no register", false, Role::Main, TM_Customer::Action::Leave, false, false},
        {"another worker's register", true, Role::Helper1, TM_Customer::Action::Leave, false, false},
        // Not one of the register's lines, which are all the register bills.
        {"pays at a place that bills it there", true, Role::Main, TM_Customer::Action::Leave, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewWorld();
        auto* table = Place("table", "table");
        auto* seat = table->GetGameObject().AddComponent<TM_OrderTarget>();
        seat->cleanable = true;
        // A dirty table keeps the tap for itself, even with a customer who would otherwise be sent
        // to pay.
        seat->isDirty = c.dirty;
        auto* guest = Customer("guest");
        guest->nextAction = c.next;
        seat->customer.Reset(guest);
        if (c.billsItself) {
            auto* point = table->GetGameObject().AddComponent<TM_ServicePoint>();
            point->autoBill = false;
            seat->servicePoint.Reset(point);
        }
        // Stays null in the case without a register; that case expects no redirect, so the null is
        // never the expected target.
        CheckoutRegister* checkout = nullptr;
        if (c.registerThere) {
            checkout = Place<CheckoutRegister>("register", "counter");
            checkout->operativeRole = c.registerRole;
            shell.checkoutRegister = checkout;
        }
        auto* worker = Worker("chef", Role::Main, "door");
        Step();
        Tap(worker, table);
        EXPECT_EQ(worker->GetCurrentTarget(), c.redirected ? static_cast<OperativeTarget*>(checkout) : table);
        // Holds in all cases: a redirect changes the current target but not the remembered tap.
        EXPECT_EQ(worker->InitTarget(), table);  // the tap as the player made it
    }
}

TEST_F(OperativePredictionTest, QueuingATableStopsItsCustomersPatienceDrop) {
    auto* table = Place("table", "table");
    auto* seat = table->GetGameObject().AddComponent<TM_OrderTarget>();
    auto* guest = Customer("guest");
    guest->satisfactionDropAllowed = true;
    guest->nextAction = TM_Customer::Action::Order;
    seat->customer.Reset(guest);
    // No step follows, so both effects must come from queuing the tap and not from the worker's
    // arrival.
    Tap(chef, table);
    EXPECT_FALSE(guest->satisfactionDropAllowed);
    EXPECT_TRUE(table->blink);
}

// The cleaner's role applies when the place is a service point and its order target is both
// cleanable and dirty. Lacking one of the three, the place keeps its own role, Helper1.
TEST_F(OperativePredictionTest, ADirtyPlaceIsWorkedByTheServicePointsCleaner) {
    struct Case {
        bool servicePoint, cleanable, dirty;
        Role expected;
    } const cases[] = {
        {true, true, true, Role::Helper2}, {true, true, false, Role::Helper1},  {true, false, true, Role::Helper1},
        {false, true, true, Role::Helper1},
    };
    for (const Case& c : cases) {
        NewWorld();
        // Held through the base type because a plain place has no cleaner role; the cast further
        // down is valid only under the same condition.
        OperativeTarget* place = c.servicePoint ? Place<TM_ServicePoint>("place", "table") : Place("place", "table");
        place->operativeRole = Role::Helper1;
        if (c.servicePoint) static_cast<TM_ServicePoint*>(place)->cleaner = Role::Helper2;
        auto* spot = place->GetGameObject().AddComponent<TM_OrderTarget>();
        spot->cleanable = c.cleanable;
        spot->isDirty = c.dirty;
        EXPECT_EQ(place->OperativeRole(), c.expected) << c.servicePoint << c.cleanable << c.dirty;
    }
}

// The place's role follows an order target that comes or goes after it was first asked.
TEST_F(OperativePredictionTest, ACleaningSpotAddedOrRemovedLaterChangesThePlacesRole) {
    auto* place = Place<TM_ServicePoint>("place", "table");
    place->operativeRole = Role::Helper1;
    place->cleaner = Role::Helper2;
    // Asked once before an order target exists, so an answer remembered from here would show as a
    // wrong role below.
    EXPECT_EQ(place->OperativeRole(), Role::Helper1);
    auto* spot = place->GetGameObject().AddComponent<TM_OrderTarget>();
    spot->cleanable = true;
    spot->isDirty = true;
    EXPECT_EQ(place->OperativeRole(), Role::Helper2);
    // Destroys the component alone; the place lives on and must answer with its own role again,
    // without a step in between.
    world->Destroy(spot);
    EXPECT_EQ(place->OperativeRole(), Role::Helper1);
}

// The tap enters through the target's bubble and names no worker, so the target itself has to find
// one by its role.
TEST_F(OperativePredictionTest, ABubbleTapGoesToTheWorkerOfTheRoleElseToTheMainWorker) {
    auto* helper = Worker("helper", Role::Helper1, "shelf");
    Step();
    auto* bench = Place("bench", "oven");
    bench->operativeRole = Role::Helper1;
    bench->OnBubbleCicked();
    EXPECT_EQ(helper->GetCurrentTarget(), bench);
    auto* stall = Place("stall", "counter");
    stall->operativeRole = Role::Helper3;  // nobody in that role
    stall->OnBubbleCicked();
    EXPECT_EQ(chef->GetCurrentTarget(), stall);
}

// A stock of 3 drops to 2 when the item also has a maker and its restock type is None or
// WhenEmpty. Destock, or a missing maker, leaves it at 3.
TEST_F(OperativePredictionTest, AnIngredientFromAStockTakesOnePieceFromIt) {
    struct Case {
        bool maker, stocker;
        TM_Stocker::AutoRestockType restock;
        int left;
    } const cases[] = {
        {true, true, TM_Stocker::AutoRestockType::None, 2},
        {true, true, TM_Stocker::AutoRestockType::WhenEmpty, 2},
        {true, true, TM_Stocker::AutoRestockType::Destock, 3},
        {false, true, TM_Stocker::AutoRestockType::None, 3},
    };
    for (const Case& c : cases) {
        auto* jar = Make<Item>("jam");
        auto* stock = jar->GetGameObject().AddComponent<TM_Stocker>();
        stock->autoRestockType = c.restock;
        stock->SetCounter(3);
        // Initialised by hand because the loop never steps the world.
        if (c.maker) jar->GetGameObject().AddComponent<ItemMaker>()->Init();
        // The chef is shared by all cases, so each begins its own compound before adding a fresh
        // jar.
        chef->CurrentCompound.StartCompound();
        chef->CurrentCompound.AddIngredient(jar);
        chef->CurrentCompound.AddIngredient(tea);  // no stock behind it
        chef->CurrentCompound.DecrementStockers();
        EXPECT_EQ(stock->Count(), c.left) << c.maker << static_cast<int>(c.restock);
    }
}

// A started heart is filled up, 2.1 to 3.0, while a full count gains a whole one, 3.0 to 4.0. An
// unoccupied seat or another action changes nothing.
TEST_F(OperativePredictionTest, AnActionWorkersHeartRefillsOrAddsAHeartForASeatedCustomer) {
    struct Case {
        OperativeAction action;
        bool occupied;
        float before, after;
    } const cases[] = {
        // A heart filled below the bubble's threshold counts as not full.
        {OperativeAction::AddHeart, true, 2.1f, 3.0f}, {OperativeAction::AddHeart, true, 3.0f, 4.0f},
        {OperativeAction::AddHeart, false, 2.1f, 2.1f}, {OperativeAction::None, true, 2.1f, 2.1f},
    };
    auto* manager = Make<TM_OperativeActionManager>("actions");
    for (const Case& c : cases) {
        auto* place = Make<ActionOperativeTarget>("sofa");
        place->_operativeAction = c.action;
        auto* seat = place->GetGameObject().AddComponent<TM_OrderTarget>();
        // The customer is assigned in all cases, so this flag alone tells a seated guest from an
        // empty seat.
        seat->_isOccupied = c.occupied;
        auto* guest = Customer("guest");
        guest->SetSatisfaction(c.before);
        seat->customer.Reset(guest);
        manager->ActivateOperativeTargetAction(place);
        EXPECT_FLOAT_EQ(guest->satisfaction, c.after) << static_cast<int>(c.action) << c.occupied << c.before;
    }
    // Must return without touching anything; reaching the end of the test is the check.
    manager->ActivateOperativeTargetAction(nullptr);
}

TEST_F(OperativePredictionTest, AnInventoryIsNeverLargerThanTheSlotViewsOfTheHud) {
    auto* view = Make<InventoryView>("inventory");
    // Four slot views set the upper limit that the cases below run into.
    for (int i = 1; i <= 4; ++i) view->itemViews.emplace_back(Make<ItemView>("Slot_0" + std::to_string(i)));
    Step();
    // A size of 6 is cut to 4 silently, while 9 is cut to 4 and logged as an error. A negative
    // size becomes 0 and is logged too.
    struct Case {
        int size, stored;
        bool reported;
    } const cases[] = {{3, 3, false}, {4, 4, false}, {6, 4, false}, {9, 4, true}, {-2, 0, true}};
    for (const Case& c : cases) {
        // Without this the error count would add up over the cases.
        ClearLogs();
        chef->SetInventorySize(c.size);
        EXPECT_EQ(chef->InventorySize(), c.stored) << c.size;
        EXPECT_EQ(Root::ROOT_DebugManager::timelineErrorLog().size(), c.reported ? 1u : 0u) << c.size;
        EXPECT_TRUE(view->Activated());
    }
}

}  // namespace
