/*
 * Checks the life of an order and the lists its order manager keeps. An order enters the manager's
 * list when constructed, is filled by Populate through a name-to-item lookup, and is then
 * activated, completed and perhaps renewed. The tests call these steps directly, or step frames
 * where waiting time matters. They compare the order's item lists and the manager's lists, and
 * read completions, bonuses and series from what the fixture's shell recorded. Orders, customers
 * and items refer to one another, so several tests set up these links by hand before the step they
 * check.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ModelBalance.h"
#include "ModelFixture.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"

using namespace TimeManagement;

namespace {

class OrderTest : public tmtest::ModelFixture {
protected:
    void SetUp() override {
        // The base set-up goes first because the manager and the items are built through the
        // fixture.
        ModelFixture::SetUp();
        registry = Make<TM_OrderManager>("orders");
        for (const char* name : {"coffee", "cake", "tea"}) items[name] = Make<Item>(name);
    }
    // Each group name is the name of the item it gives; "none" gives nothing.
    TM_Order::ItemLookup Lookup() {
        // The lambda reads the map when it is called, so items a test adds later, such as
        // "puzzle", are found as well. It holds this, so it must not outlive the fixture. A null
        // result is what Populate treats as an unavailable item.
        return [this](const std::string& group) -> Item* {
            auto it = items.find(group);
            return it == items.end() ? nullptr : it->second;
        };
    }
    // Keeps order and duplicates. A dead weak reference shows up as "<gone>" instead of being
    // skipped, so a lost item makes a comparison fail visibly rather than shortening the list.
    static std::vector<std::string> Names(const std::vector<engine::Weak<Item>>& list) {
        std::vector<std::string> out;
        for (const auto& item : list) out.push_back(item ? item->GetGameObject().Name() : "<gone>");
        return out;
    }

    TM_OrderManager* registry = nullptr;
    // Index it only with names already present: operator[] on a misspelt name would add a null
    // entry, and the test would go on with a null item.
    std::map<std::string, Item*> items;
};

TEST_F(OrderTest, ANewOrderIsEmptyAndRegistered) {
    auto order = std::make_unique<TM_Order>(*world, registry);
    EXPECT_TRUE(order->itemsLeft.empty());
    EXPECT_TRUE(order->allItems().empty());
    // orderCount goes up with each construction that registers and does not follow the size of the
    // list. With two orders made and one destroyed, the list holds 1 while the count is 2.
    EXPECT_EQ(registry->orderCount, 1);
    EXPECT_TRUE(registry->HasOrder(order.get()));
    auto second = std::make_unique<TM_Order>(*world, registry);
    EXPECT_EQ(registry->orderCount, 2);
    // A destroyed order leaves the list, the count stays.
    order.reset();
    EXPECT_EQ(registry->orders.size(), 1u);
    EXPECT_EQ(registry->orderCount, 2);
}

// Groups the lookup can't resolve are left out and reported one by one, while the rest keep their
// order and duplicates: coffee, none, coffee gives two coffees and one report.
TEST_F(OrderTest, PopulateTurnsGroupsIntoItemsAndReportsUnavailableOnes) {
    struct Case {
        std::deque<std::string> groups;
        std::vector<std::string> items;
        size_t reported;
    } cases[] = {
        {{"coffee", "cake"}, {"coffee", "cake"}, 0},
        {{"coffee", "none", "coffee"}, {"coffee", "coffee"}, 1},
        {{"none"}, {}, 1},
        {{}, {}, 0},
    };
    for (const auto& c : cases) {
        // The error log is shared by the cases. Without clearing it, the third case would see the
        // report of the second as well and count 2 instead of 1.
        ClearLogs();
        TM_Order order(*world, registry);
        order.Populate(c.groups, Lookup());
        EXPECT_EQ(Names(order.itemsLeft), c.items) << ::testing::PrintToString(c.groups);
        // After a first Populate, the items left and the items ever ordered are the same. They
        // differ once items are removed or the order is renewed.
        EXPECT_EQ(Names(order.allItems()), c.items);
        EXPECT_EQ(order.OrderSize(), static_cast<int>(c.items.size()));
        const auto& errors = Root::ROOT_DebugManager::timelineErrorLog();
        // A fatal check, because the lines below index errors[0], which needs an entry to be
        // there.
        ASSERT_EQ(errors.size(), c.reported) << ::testing::PrintToString(c.groups);
        if (c.reported) {
            EXPECT_NE(errors[0].find("Item not available"), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find("none"), std::string::npos) << errors[0];
        }
    }
}

// The first result is final: a later success does not turn a failed order into a served one.
// Ending an order also clears its active state.
TEST_F(OrderTest, CompletingEndsTheOrderOnceAndRemovesItFromTheRegistry) {
    TM_Order order(*world, registry);
    order.Populate({"tea"}, Lookup());
    order.Activate();
    EXPECT_TRUE(order.Active());
    order.CompleteOrder(false);
    order.CompleteOrder(true);  // ignored
    EXPECT_TRUE(order.Complete());
    EXPECT_FALSE(order.Success());
    EXPECT_FALSE(order.Active());
    EXPECT_FALSE(registry->HasOrder(&order));
}

// The counterpart with success first. Comparing the whole list proves both that a single event was
// raised and that it carried the outcome of the first call.
TEST_F(OrderTest, CompletingRaisesTheEventOnce) {
    TM_Order order(*world, registry);
    order.Populate({"tea"}, Lookup());
    order.Activate();
    order.CompleteOrder(true);
    order.CompleteOrder(false);  // ignored
    EXPECT_EQ(shell.completed, (std::vector<std::pair<TM_Order*, bool>>{{&order, true}}));
    EXPECT_TRUE(order.Complete());
    EXPECT_TRUE(order.Success());
    EXPECT_FALSE(order.Active());
    EXPECT_FALSE(registry->HasOrder(&order));
}

// FailOrder clears the complete flag of an ended order but does not open it for another ending.
// Completing it again therefore changes nothing until Renew is called.
TEST_F(OrderTest, AnOrderTakenBackEndsNoSecondTimeUntilItIsRenewed) {
    TM_Customer* c = Customer("c");
    c->orders.push_back(std::make_unique<TM_Order>(*world, registry));
    // The customer owns the order, and this pointer only borrows it. Growth of the vector moves
    // the owning pointers and not the order itself, so the address stays valid while the order is
    // in the list.
    TM_Order* order = c->orders.back().get();
    order->customer.Reset(c);
    order->Populate({"tea"}, Lookup());
    order->CompleteOrder(false);
    order->FailOrder();
    EXPECT_FALSE(order->Complete());
    order->CompleteOrder(false);
    order->CompleteOrder(true);
    // The one entry comes from the completion before FailOrder. Neither of the two later calls
    // added an event, and the later success did not change the result.
    EXPECT_EQ(shell.completed, (std::vector<std::pair<TM_Order*, bool>>{{order, false}}));
    EXPECT_FALSE(order->Success());

    // A renewed order is played anew and ends again.
    order->Renew({"cake"}, Lookup());
    order->CompleteOrder(true);
    EXPECT_EQ(shell.completed, (std::vector<std::pair<TM_Order*, bool>>{{order, false}, {order, true}}));
    EXPECT_TRUE(order->Complete());
}

// Renew gives the order new items to serve but keeps its history: the coffee is no longer left,
// yet it stays at the front of the list of everything ordered.
TEST_F(OrderTest, RenewRefillsTheOrderAndRegistersItAgain) {
    TM_Customer* c = Customer("c");
    c->orders.push_back(std::make_unique<TM_Order>(*world, registry));
    TM_Order* order = c->orders.back().get();
    order->customer.Reset(c);
    c->order = order;
    order->Populate({"coffee"}, Lookup());
    order->CompleteOrder(true);
    // Lowered on purpose, so that the 5 checked below can only come from Renew restoring the
    // customer's satisfaction.
    c->SetSatisfaction(1.5f);
    order->Renew({"cake", "tea"}, Lookup());
    EXPECT_EQ(Names(order->itemsLeft), (std::vector<std::string>{"cake", "tea"}));
    EXPECT_EQ(Names(order->allItems()), (std::vector<std::string>{"coffee", "cake", "tea"}));
    EXPECT_FALSE(order->Complete());
    EXPECT_EQ(c->satisfaction, 5);
    // Completing took the order off the manager's list, so finding it here shows that Renew put it
    // back.
    EXPECT_TRUE(registry->HasOrder(order));
    EXPECT_EQ(registry->orderCount, 1);  // renewing is not a new order
}

// The target gets dirty only when both conditions hold: the order fails and a minigame item is
// still left. The second case lacks the minigame and the third lacks the failure, so both leave
// the target clean.
TEST_F(OrderTest, AFailedOrderWithAMinigameLeftDirtiesACleanableTarget) {
    auto* target = Spot<TM_OrderTarget>("table");
    target->cleanable = true;
    items["puzzle"] = Make<Item>("puzzle");
    items["puzzle"]->type = Item::ItemType::Minigame;
    struct Case {
        std::deque<std::string> groups;
        bool success, dirty;
    } cases[] = {{{"puzzle"}, false, true}, {{"tea"}, false, false}, {{"puzzle"}, true, false}};
    for (const auto& k : cases) {
        // The cases share one target, so the dirt and the customer of the previous case are
        // removed before the next customer is sent there.
        target->SetDirty(false);
        target->customer.Reset();
        TM_Customer* c = Customer("c");
        c->GoToOrderPoint(target);
        // Without this check, a customer that never got the target would let the two clean cases
        // pass for the wrong reason.
        ASSERT_EQ(c->OrderTarget(), target);
        TM_Order order(*world, registry);
        // The order has no link of its own to the target here; the customer is what connects the
        // two.
        order.customer.Reset(c);
        order.Populate(k.groups, Lookup());
        order.CompleteOrder(k.success);
        EXPECT_EQ(target->isDirty, k.dirty) << k.groups[0] << " " << k.success;
    }
}

// The full-order bonus needs both the order's permission flag and IsFullOrder. The quick bonus
// needs IsFullOrder, a target that gives it and a timer within the limit: with a limit of 5, a
// timer of 4 earns it and 6 does not. "Served twice" is fast enough at 1, but gets nothing because
// IsFullOrder is false.
TEST_F(OrderTest, ServedOrdersEarnTheirBonusesAtTheTarget) {
    tmtest::ModelBalance balance(*world);
    balance.Set("fullOrderBonus", "30");
    balance.Set("quickServiceTime", "5");
    balance.Set("quickServiceBonus", "20");
    auto* counter = Spot<TM_OrderTarget>("counter");
    struct Case {
        const char* name;
        bool fullBonus, full, quickTarget, inARow;
        float timer;
        // Balance values are text, and a comma is the decimal sign here. "2,9" pays 2 points, as
        // the fraction is cut off and not rounded. "0" records no bonus at all rather than one of
        // zero points.
        const char* tip;  // balance text, null: none
        std::vector<std::pair<BonusType, int>> expected;
        bool series;
    } cases[] = {
        {"full and quick", true, true, true, true, 4, nullptr, {{BonusType::FullOrder, 30}, {BonusType::QuickService, 20}}, true},
        {"too slow", true, true, true, false, 6, nullptr, {{BonusType::FullOrder, 30}}, false},
        {"one item", false, true, true, false, 1, nullptr, {{BonusType::QuickService, 20}}, false},
        {"no quick here", false, true, false, false, 1, nullptr, {}, false},
        {"served twice", false, false, true, false, 1, nullptr, {}, false},
        {"tip dropped to whole", false, false, false, false, 9, "2,9", {{BonusType::TipForOrder, 2}}, false},
        {"no tip", false, false, false, false, 9, "0", {}, false},
    };
    for (const auto& c : cases) {
        shell.bonuses.clear();
        shell.series.clear();
        // Values stay in the balance from case to case, so a null tip has to erase the entry. That
        // tests a missing parameter, which is a different input from "0".
        if (c.tip) balance.Set("tipForOrder", c.tip);
        else balance.parameters.erase("tipForOrder");
        // Frees the counter for the customer of this case; the one from the previous case would
        // still hold it.
        counter->customer.Reset();
        counter->giveQuickServiceBonus = c.quickTarget;
        counter->giveInARowBonus = c.inARow;
        TM_Customer* customer = Customer("c");
        customer->GoToOrderPoint(counter);
        TM_Order order(*world, registry);
        order.customer.Reset(customer);
        order._giveFullOrderBonus = c.fullBonus;
        order.IsFullOrder = c.full;
        // Set by hand instead of stepping frames, so the case alone decides how long the order has
        // waited.
        order.timer = c.timer;
        order.EarnBonuses();
        std::vector<std::pair<BonusType, int>> earned;
        for (const auto& b : shell.bonuses) {
            earned.emplace_back(b.type, b.points);
            // Bonuses are credited to the target's object, not to the customer's.
            EXPECT_EQ(b.source, &counter->GetGameObject()) << c.name;
        }
        EXPECT_EQ(earned, c.expected) << c.name;
        EXPECT_EQ(shell.series.size(), c.series ? 1u : 0u) << c.name;
        if (c.series) {
            EXPECT_EQ(shell.series[0].first, InteractionType::Service);
        }
    }
}

// Each name is preceded by a space, so an empty order ends right after the colon.
TEST_F(OrderTest, ToStringNamesTheItemsLeft) {
    TM_Order order(*world, registry);
    EXPECT_EQ(order.ToString(), "ORDER:");
    order.Populate({"coffee", "cake"}, Lookup());
    EXPECT_EQ(order.ToString(), "ORDER: coffee cake");
}

TEST_F(OrderTest, InitResetsTheRegistryAndFindsTheScenesPlaces) {
    auto* a = Spot<TM_OrderTarget>("a");
    auto* b = Spot<TM_OrderTarget>("b");
    auto* register_ = Make<CheckoutRegister>("register");
    // Held until the end of the test, so that the empty list below is the work of Init and not of
    // the order's destructor.
    auto kept = std::make_unique<TM_Order>(*world, registry);
    registry->AddCustomer(Customer("c"));
    registry->deliveredItems.emplace_back(items["tea"]);
    registry->Init(false);
    EXPECT_TRUE(registry->orders.empty());
    EXPECT_TRUE(registry->customers.empty());
    EXPECT_TRUE(registry->deliveredItems.empty());
    EXPECT_EQ(registry->orderCount, 0);
    EXPECT_TRUE(registry->orderPoints.empty());  // not asked for
    // The register is found even when order points are not asked for: the argument governs only
    // the order points.
    EXPECT_EQ(registry->checkoutRegister.Get(), register_);
    // Order points come in the order the spots were created, and the register is not among them.
    registry->Init(true);
    ASSERT_EQ(registry->orderPoints.size(), 2u);
    EXPECT_EQ(registry->orderPoints[0].Get(), a);
    EXPECT_EQ(registry->orderPoints[1].Get(), b);
}

// An order built without an explicit manager takes the one the shell offers at that moment, which
// is why the shell is set before the constructor runs.
TEST_F(OrderTest, AnOrderMadeInTheLevelRegistersWithItsOrderManager) {
    shell.registry = registry;
    TM_Order order(*world);
    EXPECT_TRUE(registry->HasOrder(&order));
    EXPECT_EQ(registry->orderCount, 1);
    // Without the level's order manager it registers nowhere.
    shell.registry = nullptr;
    TM_Order loose(*world);
    EXPECT_EQ(registry->orderCount, 1);
    EXPECT_FALSE(registry->HasOrder(&loose));
}

// Adding null or a customer already listed is ignored, and so is removing one that is no longer
// there. Callers need not check first.
TEST_F(OrderTest, TheRegistryListsACustomerOnce) {
    TM_Customer* c = Customer("c");
    registry->AddCustomer(c);
    registry->AddCustomer(c);
    registry->AddCustomer(nullptr);
    EXPECT_EQ(registry->customers.size(), 1u);
    registry->RemoveCustomer(c);
    registry->RemoveCustomer(c);
    EXPECT_FALSE(registry->HasCustomer(c));
}

// Which action is running is inferred from nextAction: Consume as the next one means the customer
// is ordering now, and only then does the timer run.
TEST_F(OrderTest, OrdersAreTimedOnlyWhileTheirCustomerIsOrdering) {
    struct Case {
        TM_Customer::Action next;  // the running action is the one before
        float expected;
    } cases[] = {
        {TM_Customer::Action::Consume, 0.5f},  // ordering
        {TM_Customer::Action::Order, 0},       // thinking
        {TM_Customer::Action::Checkout, 0},    // on its way to pay
    };
    for (const auto& c : cases) {
        TM_Customer* who = Customer("c");
        TM_Order order(*world, registry);
        order.customer.Reset(who);
        who->nextAction = c.next;
        // Five steps of 0.1 make 0.5. The sum is built from floats, hence the comparison with a
        // tolerance.
        for (int i = 0; i < 5; ++i) world->Step(0.1f);
        EXPECT_NEAR(order.timer, c.expected, 1e-4) << static_cast<int>(c.next);
    }
    // No customer: not timed.
    TM_Order loose(*world, registry);
    world->Step(0.1f);
    EXPECT_EQ(loose.timer, 0);
}

TEST_F(OrderTest, ActiveOrdersJoinTheLongAwaitingListInTheOrderTheyBecameActive) {
    TM_Order first(*world, registry), second(*world, registry), idle(*world, registry);
    second.Activate();
    // The frame between the activations lets second join the list before first is active. Its
    // place at the front thus reflects activation, since first was constructed earlier.
    Frame();
    first.Activate();
    Frame();
    EXPECT_EQ(registry->longAwaitingOrders, (std::vector<TM_Order*>{&second, &first}));
    EXPECT_TRUE(first.timeThresholdReached);
    EXPECT_FALSE(idle.timeThresholdReached);
    Frame();  // listed once
    EXPECT_EQ(registry->longAwaitingOrders.size(), 2u);
    // Walking elsewhere takes it off the list and resets its wait.
    second.timer = 3;
    second.Deactivate();
    EXPECT_EQ(registry->longAwaitingOrders, (std::vector<TM_Order*>{&first}));
    EXPECT_FALSE(second.timeThresholdReached);
    EXPECT_EQ(second.timer, 0);
    // Taking removes the front entry and yields null once the list is empty. It does not
    // deactivate the order.
    EXPECT_EQ(registry->TakeLongAwaitingOrder(), &first);
    EXPECT_EQ(registry->TakeLongAwaitingOrder(), nullptr);
    // Still active, so listed again at the next frame; completing removes it from both lists.
    second.Activate();
    Frame();
    EXPECT_EQ(registry->longAwaitingOrders, (std::vector<TM_Order*>{&first, &second}));
    second.CompleteOrder(true);
    EXPECT_EQ(registry->longAwaitingOrders, (std::vector<TM_Order*>{&first}));
    EXPECT_FALSE(registry->HasOrder(&second));
}

// Only active orders are searched, by the items they still have to get. "thinking" also wants cake
// and was registered before "later", but it was never activated, so cake leads to "later".
TEST_F(OrderTest, ActiveOrdersAreFoundByTheirItemsLeft) {
    TM_Order waiting(*world, registry), thinking(*world, registry), later(*world, registry);
    waiting.Populate({"coffee"}, Lookup());
    thinking.Populate({"cake"}, Lookup());
    later.Populate({"cake", "tea"}, Lookup());
    waiting.Activate();
    later.Activate();
    EXPECT_EQ(registry->GetActiveOrders(), (std::vector<TM_Order*>{&waiting, &later}));
    struct Case {
        const char* item;
        TM_Order* expected;
    } cases[] = {{"coffee", &waiting}, {"cake", &later}, {"tea", &later}, {nullptr, nullptr}};
    for (const auto& c : cases) EXPECT_EQ(registry->FindActiveOrderContainingItem(c.item ? items[c.item] : nullptr), c.expected) << (c.item ? c.item : "none");
    // Once its cake is removed from the items left, "later" no longer matches, even though it is
    // still active and waiting for tea.
    later.RemoveItemsLeft(items["cake"]);
    EXPECT_EQ(registry->FindActiveOrderContainingItem(items["cake"]), nullptr);
}

TEST_F(OrderTest, TheOrderTargetsOfAQueueSpotAreTheUnlockedOnesHeadingIt) {
    auto* bar = Spot<TM_OrderTarget>("bar");
    auto* table = Spot<TM_OrderTarget>("table");
    auto* closed = Spot<TM_OrderTarget>("closed");
    auto* shared = Spot<QueueTarget>("shared");
    auto* own = Spot<QueueTarget>("own");
    // Behind takes the front spot first. The lines are bar <- shared <- own, table <- shared and
    // closed <- own, so "own" reaches bar and table through a spot in between.
    tmtest::ModelFixture::Behind(bar, shared);
    tmtest::ModelFixture::Behind(table, shared);
    tmtest::ModelFixture::Behind(shared, own);
    tmtest::ModelFixture::Behind(closed, own);
    closed->locked = true;
    registry->Init(true);
    registry->orderPoints.emplace_back(bar);  // listed twice: given once
    EXPECT_EQ(registry->GetOrderTargetsByQueueTarget(own), (std::vector<TM_OrderTarget*>{bar, table}));
    // An order target counts as heading itself, so asking for table gives table.
    EXPECT_EQ(registry->GetOrderTargetsByQueueTarget(table), (std::vector<TM_OrderTarget*>{table}));
    EXPECT_TRUE(registry->GetOrderTargetsByQueueTarget(Spot<QueueTarget>("nowhere")).empty());
    EXPECT_TRUE(registry->GetOrderTargetsByQueueTarget(nullptr).empty());
}

TEST_F(OrderTest, HintsPointAtCustomersNotIgnoringThemUnlessAutoplayRuns) {
    auto* debug = Make<Root::ROOT_DebugManager>("debug");
    TM_Customer* plain = Customer("plain");
    TM_Customer* hidden = Customer("hidden");
    TM_Customer* gone = Customer("gone");
    hidden->ignoreHint = true;
    // Written straight into the list, because AddCustomer would refuse the duplicate that follows.
    for (TM_Customer* c : {plain, hidden, gone}) registry->customers.emplace_back(c);
    registry->customers.emplace_back(plain);  // listed twice
    // Leaves an entry in the list whose customer no longer exists; the query must skip it in both
    // modes.
    world->Destroy(gone->gameObject());
    struct Case {
        bool autoplay;
        std::vector<TM_Customer*> expected;
    } cases[] = {{false, {plain}}, {true, {plain, hidden}}};
    // Autoplay lifts only the ignoreHint filter. Dead entries and duplicates are dropped either
    // way, so plain is given once.
    for (const auto& c : cases) {
        debug->autoplay = c.autoplay;
        EXPECT_EQ(registry->GetHintableCustomers(), c.expected) << c.autoplay;
    }
}

// An order keeps separate views of its items: those left, those planned to be served, and all ever
// ordered. Changing one must not disturb the others.
TEST_F(OrderTest, QueriesReadTheItemsLeftOrEverItemOrdered) {
    items["puzzle"] = Make<Item>("puzzle");
    items["puzzle"]->type = Item::ItemType::Minigame;
    TM_Order order(*world, registry);
    order.Populate({"coffee", "coffee", "puzzle"}, Lookup());
    EXPECT_EQ(order.GetItemCount(items["coffee"]), 2);
    EXPECT_EQ(order.GetItemCount(items["tea"]), 0);
    EXPECT_EQ(order.GetItemCount(nullptr), 0);
    EXPECT_TRUE(order.ItemsHaveMinigame());
    EXPECT_EQ(Names(order.virtualItemsLeft), (std::vector<std::string>{"coffee", "coffee", "puzzle"}));
    order.RemoveItemsLeft(items["puzzle"]);
    // Removes a single occurrence, so of the two coffees one is left.
    order.RemoveItemsLeft(items["coffee"]);
    EXPECT_FALSE(order.ItemsHaveMinigame());
    EXPECT_EQ(order.GetItemCount(items["coffee"]), 1);
    // Everything ordered is still known by name.
    EXPECT_TRUE(order.ContainsItemName("puzzle"));
    EXPECT_FALSE(order.ContainsItemName("tea"));
    // Planned items are crossed off on their own.
    order.ServeVirtualItem(items["coffee"]);
    // The planned list still had all three items, because RemoveItemsLeft does not touch it.
    // Serving one coffee there leaves coffee and puzzle.
    EXPECT_EQ(Names(order.virtualItemsLeft), (std::vector<std::string>{"coffee", "puzzle"}));
    // An item that was not planned is ignored, so the size stays at 2.
    order.ServeVirtualItem(items["tea"]);
    EXPECT_EQ(order.virtualItemsLeft.size(), 2u);
}

}  // namespace
