/*
 * Plays worker visits to a service point and checks what each visit does: refuse, serve, bill,
 * clean or pass the worker on. The fixture wires a table, its service point, a worker and an order
 * registry into a shell that records the calls the model makes. A test sets the state of the table
 * and the customer, starts a visit, steps the world until the visit's callback fires, and then
 * reads the interaction type, the table and the shell's records. Visits run as routines over
 * several frames, so most results only exist after stepping.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/KeySetter.h"
#include "mechanics/time_management/model/ServiceConditionStocker.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "mechanics/time_management/model/TM_Stocker.h"
#include "ModelFixture.h"

using namespace TimeManagement;
using Action = TM_Customer::Action;

namespace {

// Shared setup: one table with a service point on the same object, and one worker in the Main
// role. The pointers refer to objects owned by the world and are valid only until TearDown.
class ServicePointTest : public tmtest::ModelFixture {
public:
    // The base setup must run first, since it provides the world and the shell used here. The
    // frame comes last because the point looks up its neighbours when it starts, so everything it
    // should find has to exist by then.
    void SetUp() override {
        ModelFixture::SetUp();
        registry = Make<TM_OrderManager>("orders");
        shell.registry = registry;
        table = Spot<TM_OrderTarget>("table");
        point = table->GetGameObject().AddComponent<TM_ServicePoint>();
        point->node.Reset(NodeAt("table_work"));
        worker = Make<TM_Operative>("chef");
        // The operatives are indexed by role, so this makes the chef the worker for places that
        // ask for Main.
        shell.operatives[static_cast<int>(TM_Operative::Role::Main)] = worker;
        Frame();  // Start: the point finds its target, conditions and speaker
    }
    void TearDown() override {
        // The registry goes with the world; customers must not reach it while it goes.
        shell.registry = nullptr;
        // The current mechanic isn't part of the world, so a test that sets it would otherwise
        // leave it set for the next one.
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
        ModelFixture::TearDown();
    }
    // Steps frames of 0.1 s until done holds; false when it does not within limit seconds.
    bool RunUntil(const std::function<bool()>& done, float limit) {
        // The condition is tested before the first step, so something already done returns true
        // without advancing time. The time check comes after it, which means even a limit of 0
        // allows one step.
        for (float t = 0; !done(); t += 0.1f) {
            if (t > limit) return false;
            world->Step(0.1f);
        }
        return true;
    }
    // A worker's visit; true when it ended within limit seconds.
    bool Visit(float limit = 10) {
        // Interact may call back before any frame has passed, in which case no step is taken;
        // otherwise the world runs until the routine ends.
        bool finished = false;
        point->Interact(worker, [&finished] { finished = true; });
        return RunUntil([&finished] { return finished; }, limit);
    }
    // Seats a new customer whose next action decides what the point sees as the current one:
    // Leave, for example, means the customer is at the checkout now. Table and point each keep
    // their own customer, so both are set.
    TM_Customer* Waiting(Action next) {
        auto* guest = Customer("guest");
        guest->nextAction = next;
        table->customer.Reset(guest);
        point->SetCustomer(guest);  // as the target's reservation does
        return guest;
    }

    TM_OrderManager* registry = nullptr;
    TM_OrderTarget* table = nullptr;
    TM_ServicePoint* point = nullptr;
    TM_Operative* worker = nullptr;
};

// Only one worker may serve at a time; a later one must be released at once instead of waiting or
// disturbing the visit in progress.
TEST_F(ServicePointTest, ASecondWorkerArrivingWhileTheFirstWorksIsSentOnAtOnce) {
    Waiting(Action::Consume);
    point->customWorkTime = 3;
    bool firstDone = false;
    // Starts the routine directly, without the decisions Interact makes first, so the service is
    // certain to begin.
    point->StartRoutine(point->Interaction(worker, [&firstDone] { firstDone = true; }, nullptr));
    // One short step gets the first worker into the work phase, and its 3 seconds leave it busy
    // when the helper arrives.
    world->Step(0.1f);
    ASSERT_TRUE(point->IsWorking());
    auto* helper = Make<TM_Operative>("helper");
    // Reset so that any decision made for the helper would show up as a changed type.
    point->interactionType = InteractionType::Default;
    bool secondDone = false;
    point->Interact(helper, [&secondDone] { secondDone = true; });
    // No frame has been stepped since the call, so the callback must have come from inside
    // Interact.
    EXPECT_TRUE(secondDone);
    EXPECT_EQ(point->interactionType, InteractionType::Default);  // nothing was decided for it
    EXPECT_FALSE(firstDone);
    EXPECT_TRUE(RunUntil([&firstDone] { return firstDone; }, 10));
    EXPECT_FALSE(point->IsWorking());
}

// One reason for refusal; next is only used when a customer is seated, and conditionMet fills or
// empties the shelf.
struct RefusalCase {
    const char* name;
    bool withCustomer;
    Action next;
    bool conditionMet;
};

// Refusal must still call the visit's callback, or the worker would be stuck at the table. Each
// case runs twice, with the refusal animation and without it.
TEST_F(ServicePointTest, AVisitWithNothingToDoIsRefusedAndEnds) {
    const std::vector<RefusalCase> cases = {
        {"nobody here and clean", false, Action::Occupy, true},
        {"customer still thinking", true, Action::Order, true},
        {"customer consuming", true, Action::ProceedToCheckout, true},
        {"condition not met", true, Action::Consume, false},
    };
    auto* shelf = table->GetGameObject().AddComponent<TM_Stocker>();
    auto* condition = table->GetGameObject().AddComponent<ServiceConditionStocker>();
    condition->_stocker.Reset(shelf);
    condition->_conditionType = ServiceConditionStocker::ConditionType::NotEmpty;
    // The point collected its conditions during SetUp, before this one was added, so Start runs
    // again to pick it up.
    point->Start();  // the condition joins
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        table->customer.Reset();
        if (c.withCustomer) Waiting(c.next);
        // The condition is NotEmpty, so one item meets it and none blocks the service. In the last
        // case a customer is ready to be served and only the empty shelf causes the refusal.
        shelf->SetCounter(c.conditionMet ? 1 : 0);
        point->interactionType = InteractionType::Default;
        EXPECT_TRUE(Visit());
        EXPECT_EQ(point->interactionType, InteractionType::NoNo);
        point->noAnimationDisabler = true;
        point->interactionType = InteractionType::Default;
        EXPECT_TRUE(Visit());  // no refusal shown, but the visit still ends
        EXPECT_EQ(point->interactionType, InteractionType::Default);
        // Restored because the next case expects to see the refusal again.
        point->noAnimationDisabler = false;
    }
}

// With autoBill off the point takes the payment itself; with it on and a register present, the
// visit is refused and the register is queued for the same worker.
TEST_F(ServicePointTest, ACustomerPayingHereIsBilledOrTheWorkerIsSentToTheRegister) {
    auto* guest = Waiting(Action::Leave);
    point->autoBill = false;
    EXPECT_TRUE(Visit());
    EXPECT_EQ(point->interactionType, InteractionType::Checkout);
    EXPECT_EQ(shell.paid, std::vector<TM_Customer*>{guest});
    EXPECT_TRUE(guest->paid);

    auto* registerObject = Spot<CheckoutRegister>("register");
    shell.checkoutRegister = registerObject;
    // Undoes the first payment so that the same guest has something to pay again.
    guest->paid = false;
    point->autoBill = true;
    EXPECT_TRUE(Visit());
    EXPECT_EQ(point->interactionType, InteractionType::NoNo);
    ASSERT_FALSE(shell.targetsAdded.empty());
    // Each record pairs the target with the worker it was queued for.
    EXPECT_EQ(shell.targetsAdded.back().first, registerObject);
    EXPECT_EQ(shell.targetsAdded.back().second, worker);
    EXPECT_EQ(shell.paid.size(), 1u);  // billed at the register, not here
}

// The tap is redirected only if everything fits: autoBill is on, the register belongs to this
// worker's role, the table isn't dirty and the customer is paying. The test breaks one of these at
// a time and restores it before the next.
TEST_F(ServicePointTest, ATapOnAPlaceWhereTheCustomerPaysGoesToTheRegisterWithAutoBill) {
    auto* registerObject = Spot<CheckoutRegister>("register");
    shell.checkoutRegister = registerObject;
    auto* guest = Waiting(Action::Leave);  // its current action is the checkout
    ASSERT_EQ(guest->CurrentAction(), Action::Checkout);
    EXPECT_EQ(point->GetTarget(), registerObject);
    point->autoBill = false;
    EXPECT_EQ(point->GetTarget(), point);
    point->autoBill = true;
    registerObject->operativeRole = TM_Operative::Role::Helper1;  // another worker's register
    EXPECT_EQ(point->GetTarget(), point);
    registerObject->operativeRole = TM_Operative::Role::Main;
    table->cleanable = true;
    table->isDirty = true;  // cleaning comes first
    EXPECT_EQ(point->GetTarget(), point);
    table->isDirty = false;
    // The customer now has a service ahead rather than a payment, so the tap stays with this
    // place.
    guest->nextAction = Action::Consume;
    EXPECT_EQ(point->GetTarget(), point);
}

TEST_F(ServicePointTest, CleaningADirtyPlaceTakesTheCleaningTimeAndReportsIt) {
    table->cleanable = true;
    table->SetDirty(true);
    // The cleaning takes several frames; Visit returns once it is over, so both dirty flags must
    // be clear by then.
    EXPECT_TRUE(Visit());
    EXPECT_FALSE(table->isDirty);
    EXPECT_FALSE(table->isBeingCleaned);
    EXPECT_EQ(point->interactionType, InteractionType::Cleaning);
    EXPECT_EQ(shell.cleanStarts, 1);
    EXPECT_EQ(shell.cleaningFlags, 1);
    ASSERT_FALSE(shell.series.empty());
    EXPECT_EQ(shell.series.back().first, InteractionType::Cleaning);
}

// The worker carries no sponge, so the visit ends with the table still dirty and no cleaning
// started. The attempt is nevertheless recorded in the series as Cleaning.
TEST_F(ServicePointTest, WithoutTheNeededCleaningItemNothingIsCleaned) {
    auto* sponge = Make<Item>("sponge");
    table->cleanable = true;
    table->SetDirty(true);
    table->cleaningItem.Reset(sponge);
    EXPECT_TRUE(Visit());
    EXPECT_TRUE(table->isDirty);
    EXPECT_EQ(shell.cleanStarts, 0);
    EXPECT_EQ(shell.cleaningFlags, 0);
    ASSERT_FALSE(shell.series.empty());
    EXPECT_EQ(shell.series.back().first, InteractionType::Cleaning);
}

TEST_F(ServicePointTest, CleaningWithTheItemUsesItUpAndCountsAsService) {
    auto* sponge = Make<Item>("sponge");
    // The worker needs room in the inventory before the item can be added.
    worker->SetInventorySize(3);
    worker->AddInventoryItem(sponge);
    table->cleanable = true;
    table->SetDirty(true);
    table->cleaningItem.Reset(sponge);
    EXPECT_TRUE(Visit());
    EXPECT_FALSE(table->isDirty);
    EXPECT_FALSE(worker->HasInventoryItem(sponge, false));
    ASSERT_FALSE(shell.series.empty());
    // Using up an item makes the cleaning count as Service in the series, unlike the plain
    // cleaning, which is recorded as Cleaning.
    EXPECT_EQ(shell.series.back().first, InteractionType::Service);
}

TEST_F(ServicePointTest, CleaningAKeyedVariantReturnsItsKeyToTheStockerAndRemovesThePlace) {
    // Items hide themselves outside the mechanic.
    Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    // Set before the items are created so that they stay visible; TearDown sets it back.
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    engine::GameObject* setterObject = world->CreateObject("key shelf");
    auto* key = setterObject->AddComponent<Item>();
    auto* stocker = setterObject->AddComponent<TM_Stocker>();
    stocker->maxCount = 5;
    stocker->SetCounter(1);
    auto* setter = setterObject->AddComponent<KeySetter>();
    ASSERT_EQ(setter->KeyItem(), key);
    ASSERT_EQ(setter->Stocker(), stocker);
    // Ties the table to the shelf's item. After cleaning, this key leads back to the setter's
    // stocker, whose count goes from 1 to 2; the capacity of 5 leaves room for it.
    table->key.Reset(key);
    table->cleanable = true;
    table->SetDirty(true);
    registry->orderPoints.emplace_back(table);
    EXPECT_TRUE(Visit());
    EXPECT_EQ(stocker->Count(), 2);
    // Either outcome is fine: the entry has been removed, or it remains but no longer points to a
    // table.
    EXPECT_TRUE(registry->orderPoints.empty() || !registry->orderPoints[0]);
    EXPECT_EQ(shell.despawnedPoints, std::vector<TM_ServicePoint*>{point});
    Frame();  // destroys run at the end of the frame
    EXPECT_EQ(world->FindByName("table"), nullptr);
}

// An explicit dialogue index wins; with -1 and useAutoDialog set, the first dialogue not yet used
// is taken. Index 1 is played first, which leaves 0 for the automatic choice and then none.
TEST_F(ServicePointTest, TheServiceUsesTheCustomersDialogueOrTheFirstUnusedOne) {
    point->dialogues.resize(2);
    point->customWorkTime = 0.2f;
    auto* guest = Waiting(Action::Consume);
    guest->dialogueOptionIndex = 1;
    bool done = false;
    point->StartRoutine(point->Interaction(worker, [&done] { done = true; }, nullptr));
    ASSERT_TRUE(RunUntil([&done] { return done; }, 5));
    EXPECT_FALSE(point->dialogues[0].wasUsed);
    EXPECT_TRUE(point->dialogues[1].wasUsed);
    guest->dialogueOptionIndex = -1;
    guest->useAutoDialog = true;
    EXPECT_EQ(point->GetAutoDialog(), &point->dialogues[0]);
    // The flag still holds true from the first run and would end the wait below at once.
    done = false;
    point->StartRoutine(point->Interaction(worker, [&done] { done = true; }, nullptr));
    ASSERT_TRUE(RunUntil([&done] { return done; }, 5));
    EXPECT_TRUE(point->dialogues[0].wasUsed);
    // Both dialogues are used up now, and the answer is null rather than a repeat.
    EXPECT_EQ(point->GetAutoDialog(), nullptr);
}

TEST_F(ServicePointTest, ItemsOfAnotherRoleNameTheirWorker) {
    auto* cake = Make<Item>("cake");
    auto* tea = Make<Item>("tea");
    point->customItemsForOperatives = {{engine::Weak<Item>(cake), TM_Operative::Role::Helper2}};
    // The list was filled after SetUp had started the point, so Start has to run again for it to
    // take effect.
    point->Start();
    Item* found = nullptr;
    // The tea comes first but has no worker of its own, so the search must go on past it to the
    // cake.
    EXPECT_TRUE(point->HasCustomOperativeForAnyItemInOrder({tea, cake}, found));
    EXPECT_EQ(found, cake);
    EXPECT_EQ(point->CustomOperativeFor(cake), TM_Operative::Role::Helper2);
    EXPECT_EQ(point->CustomOperativeFor(tea), TM_Operative::Role::Main);
    EXPECT_FALSE(point->HasCustomOperativeForAnyItemInOrder({tea}, found));
    // A search without a match clears the result, so the cake from the earlier call doesn't
    // linger.
    EXPECT_EQ(found, nullptr);
}

// Without a HUD strip nothing flies: the ordered items leave the worker's hands at once.
TEST_F(ServicePointTest, WithoutAnInventoryStripTheCarriedItemsAreHandedOverAtOnce) {
    auto* cake = Make<Item>("cake");
    auto* tea = Make<Item>("tea");
    worker->SetInventorySize(3);
    worker->AddInventoryItem(cake);
    worker->AddInventoryItem(tea);
    auto* guest = Waiting(Action::Consume);
    // The guest owns the order through this list; guest->order and the local pointer only refer to
    // it, so the entry must stay for as long as they are used.
    guest->orders.push_back(std::make_unique<TM_Order>(*world, registry));
    TM_Order* order = guest->orders.back().get();
    guest->order = order;
    order->customer.Reset(guest);
    // Only the cake is ordered, while the worker carries cake and tea, so the handover has to pick
    // out the right item.
    order->AddItem(cake);
    point->customWorkTime = 0.5f;
    EXPECT_TRUE(Visit());
    EXPECT_EQ(point->interactionType, InteractionType::Service);
    EXPECT_EQ(shell.serviceStarts, std::vector<TM_Operative*>{worker});
    // The worker's visit can end before the order is finished, so the world is stepped further
    // until it completes.
    ASSERT_TRUE(RunUntil([order] { return order->Complete(); }, 5));
    EXPECT_TRUE(order->Success());
    EXPECT_FALSE(worker->HasInventoryItem(cake, false));
    EXPECT_TRUE(worker->HasInventoryItem(tea, false));  // not ordered: kept
}

}  // namespace
