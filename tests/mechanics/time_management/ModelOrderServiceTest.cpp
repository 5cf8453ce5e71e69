// Serving an order: what a worker can hand over, the full order, completion, flying items,
// the service animation, hearts and minigame items.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ModelBalance.h"
#include "ModelFixture.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/MinigameLauncher.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "mechanics/time_management/model/TM_StoryCustomer.h"
#include "mechanics/time_management/shell/TimelineEventORDER.h"

using namespace TimeManagement;

namespace {

// A launcher that records the start and lets the test end the minigame.
class TestLauncher : public MinigameLauncher {
public:
    // Reports a started minigame without ending it. The test decides the result later by calling
    // success or fail.
    bool TryActionStart(TM_Operative* operative, Callback onSuccess, Callback onFail) override {
        starts.push_back(operative);
        success = std::move(onSuccess);
        fail = std::move(onFail);
        return true;
    }
    std::vector<TM_Operative*> starts;
    Callback success, fail;
};

// Sets up one guest at the counter, one main worker and a set of items. Coffee, cake and tea are
// goods to be held, the bill is a service item, and the puzzle is a minigame item with its
// launcher on the same object.
class OrderServiceTest : public tmtest::ModelFixture {
protected:
    // The base set-up comes first, because the balance data and the objects are created in its
    // world.
    void SetUp() override {
        ModelFixture::SetUp();
        balance = std::make_unique<tmtest::ModelBalance>(*world);
        registry = Make<TM_OrderManager>("orders");
        shell.registry = registry;
        for (const char* name : {"coffee", "cake", "tea"}) items[name] = Make<Item>(name);
        items["bill"] = Make<Item>("bill");
        items["bill"]->type = Item::ItemType::Service;
        items["puzzle"] = Make<Item>("puzzle");
        items["puzzle"]->type = Item::ItemType::Minigame;
        launcher = items["puzzle"]->GetGameObject().AddComponent<TestLauncher>();
        worker = Make<TM_Operative>("worker");
        shell.operatives[static_cast<int>(TM_Operative::Role::Main)] = worker;
        counter = Spot<TM_OrderTarget>("counter");
        counter->cleanable = true;
        guest = Customer("guest");
        guest->GoToOrderPoint(counter);
    }
    // The guest's plain pointer is cleared before the orders are destroyed. Orders and balance
    // data go before the base tear-down, since both were built on its world.
    void TearDown() override {
        guest->order = nullptr;
        orders.clear();
        balance.reset();
        ModelFixture::TearDown();
    }
    // The guest's current order of these items.
    TM_Order* Order(const std::vector<std::string>& names, TM_Customer* who = nullptr) {
        who = who ? who : guest;
        orders.push_back(std::make_unique<TM_Order>(*world, registry));
        TM_Order* order = orders.back().get();
        order->customer.Reset(who);
        for (const auto& name : names) order->AddItem(items.at(name));
        who->order = order;
        return order;
    }
    // Adds to what the worker already holds, so tests that loop over cases clear the inventory
    // first.
    void Hold(const std::vector<std::string>& names) {
        for (const auto& name : names) worker->AddInventoryItem(items.at(name));
    }
    std::vector<Item*> ItemsOf(const std::vector<std::string>& names) {
        std::vector<Item*> out;
        for (const auto& name : names) out.push_back(items.at(name));
        return out;
    }
    // An expired reference becomes a readable entry, so a comparison fails with a clear message
    // and no null item is followed.
    static std::vector<std::string> Names(const std::vector<engine::Weak<Item>>& list) {
        std::vector<std::string> out;
        for (const auto& item : list) out.push_back(item ? item->GetGameObject().Name() : "<gone>");
        return out;
    }
    static std::vector<std::string> Names(const std::vector<Item*>& list) {
        std::vector<std::string> out;
        for (const Item* item : list) out.push_back(item->GetGameObject().Name());
        return out;
    }
    // The service is a routine run by the counter. When no bubble check time is set it runs
    // through within this call, so many tests read the result on the next line.
    void Serve(TM_Order* order, const std::vector<std::string>& names) { counter->StartRoutine(order->Serve(worker, ItemsOf(names))); }

    std::unique_ptr<tmtest::ModelBalance> balance;
    TM_OrderManager* registry = nullptr;
    std::map<std::string, Item*> items;
    TestLauncher* launcher = nullptr;
    TM_Operative* worker = nullptr;
    TM_OrderTarget* counter = nullptr;
    TM_Customer* guest = nullptr;
    // Owned through pointers, so the addresses handed out by Order stay valid while the list
    // grows.
    std::vector<std::unique_ptr<TM_Order>> orders;
};

// One held piece covers one ordered piece: with coffee and two cakes ordered but a single cake
// held, one cake can be served. With two cakes and a tea held for two ordered cakes, both cakes go
// and the tea stays. The bill and the puzzle can be served with nothing in hand.
TEST_F(OrderServiceTest, AWorkerServesWhatItHoldsOncePerPieceWithServiceAndMinigameItems) {
    struct Case {
        std::vector<std::string> ordered, held, servable, heldAfterRemoval;
    } cases[] = {
        {{"coffee", "cake", "cake"}, {"coffee", "cake"}, {"coffee", "cake"}, {}},
        {{"cake", "cake"}, {"cake", "cake", "tea"}, {"cake", "cake"}, {"tea"}},
        {{"tea", "bill"}, {"coffee"}, {"bill"}, {"coffee"}},
        {{"puzzle", "tea"}, {}, {"puzzle"}, {}},
        {{"tea"}, {"coffee"}, {}, {"coffee"}},
    };
    for (const auto& c : cases) {
        worker->_inventory.clear();
        Hold(c.held);
        TM_Order* order = Order(c.ordered);
        EXPECT_EQ(Names(order->GetItemsToServe(worker, false)), c.servable) << ::testing::PrintToString(c.ordered);
        // Asking again finds the same pieces: the marks are cleared first.
        EXPECT_EQ(Names(order->GetItemsToServe(worker, false)), c.servable);
        // Passing true also takes the served pieces out of the inventory, so this call has to
        // follow the two that only look.
        EXPECT_EQ(Names(order->GetItemsToServe(worker, true)), c.servable);
        std::vector<std::string> left;
        for (const auto& entry : worker->_inventory) left.push_back(entry.item->GetGameObject().Name());
        EXPECT_EQ(left, c.heldAfterRemoval) << ::testing::PrintToString(c.ordered);
    }
}

// An order with nothing left can still be served by the main worker but not by a helper. A running
// minigame holds back only the minigame item, not goods in hand.
TEST_F(OrderServiceTest, WhenAnOrderCanBeServed) {
    TM_Operative* helper = Make<TM_Operative>("helper");
    helper->role = TM_Operative::Role::Helper1;
    struct Case {
        const char* name;
        std::vector<std::string> ordered, held;
        bool useHelper, minigameRuns, flagged, expected;
    } cases[] = {
        {"holds an item left", {"coffee"}, {"coffee"}, false, false, false, true},
        {"holds nothing wanted", {"coffee"}, {"tea"}, false, false, false, false},
        {"a bill needs nothing held", {"bill"}, {}, false, false, false, true},
        {"a minigame while another runs", {"puzzle"}, {}, false, true, false, false},
        {"a held item while a minigame runs", {"coffee"}, {"coffee"}, false, true, false, true},
        {"nothing left, the main worker", {}, {}, false, false, false, true},
        {"nothing left, a helper", {}, {}, true, false, false, false},
        {"already being served", {"coffee"}, {"coffee"}, false, false, true, false},
    };
    for (const auto& c : cases) {
        worker->_inventory.clear();
        Hold(c.held);
        shell.minigameActive = c.minigameRuns;
        // A customer already marked this way is being served, and a second service is refused even
        // though the worker holds the coffee.
        guest->HasItemNeededForOrder = c.flagged;
        TM_Order* order = Order(c.ordered);
        EXPECT_EQ(order->CanBeServed(c.useHelper ? helper : worker), c.expected) << c.name;
    }
    shell.minigameActive = false;
    guest->HasItemNeededForOrder = false;
    // The level's flag of a minigame about to be served also holds a minigame item back.
    shell.minigameBeingServed = true;
    EXPECT_FALSE(Order({"puzzle"})->CanBeServed(worker));
    // CanPlayMinigame does not look at the flag of a minigame about to be served. Only a minigame
    // that is really running turns it to false, as the last check shows.
    EXPECT_TRUE(Order({"puzzle"})->CanPlayMinigame(worker));
    shell.minigameActive = true;
    EXPECT_FALSE(Order({"puzzle"})->CanPlayMinigame(worker));
}

// A full order needs everything handed over in the first service that brings an item. Coffee first
// and cake later completes the order but is not full. The bonus also needs more than one item: a
// lone coffee is a full order without a bonus, while two or three items at once earn it.
TEST_F(OrderServiceTest, TheFirstServiceDecidesTheFullOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> ordered;
        std::vector<std::vector<std::string>> visits;
        bool full, fullBonus;
    } cases[] = {
        {"three items at once", {"coffee", "cake", "tea"}, {{"coffee", "cake", "tea"}}, true, true},
        {"one item at once", {"coffee"}, {{"coffee"}}, true, false},
        {"two visits", {"coffee", "cake"}, {{"coffee"}, {"cake"}}, false, false},
        {"an empty visit first does not count", {"coffee", "cake"}, {{}, {"coffee", "cake"}}, true, true},
    };
    for (const auto& c : cases) {
        TM_Order* order = Order(c.ordered);
        // A visit with no items leaves the question open, so coffee and cake together on the
        // second visit still make a full order with a bonus.
        for (const auto& visit : c.visits) Serve(order, visit);
        EXPECT_EQ(order->IsFullOrder, c.full) << c.name;
        EXPECT_EQ(order->_giveFullOrderBonus, c.fullBonus) << c.name;
        EXPECT_TRUE(order->Complete()) << c.name;
        EXPECT_TRUE(order->Success()) << c.name;
    }
}

TEST_F(OrderServiceTest, TheLastItemCompletesTheOrderOnceAndEachServiceIsRaised) {
    TM_Order* order = Order({"coffee", "cake"});
    order->Activate();
    guest->HasItemNeededForOrder = true;
    Serve(order, {"coffee"});
    EXPECT_FALSE(order->Complete());
    EXPECT_EQ(Names(order->itemsLeft), (std::vector<std::string>{"cake"}));
    // The service clears the mark that an item is on its way, which would otherwise keep the order
    // from being served again.
    EXPECT_FALSE(guest->HasItemNeededForOrder);
    EXPECT_TRUE(guest->satisfactionDropAllowed);  // still open: patience falls again
    Serve(order, {"cake"});
    Serve(order, {});  // serving nothing changes nothing
    EXPECT_EQ(shell.completed, (std::vector<std::pair<TM_Order*, bool>>{{order, true}}));
    // The empty service is raised as well, so there are three entries although the order completed
    // only once.
    ASSERT_EQ(shell.orderServices.size(), 3u);
    EXPECT_EQ(shell.orderServices[0].operative, worker);
    EXPECT_EQ(Names(shell.orderServices[0].items), (std::vector<std::string>{"coffee"}));
    EXPECT_EQ(Names(shell.orderServices[1].items), (std::vector<std::string>{"cake"}));
    // Completion takes the order out of the registry.
    EXPECT_FALSE(registry->HasOrder(order));
    // Each kind is delivered once in the registry's list.
    EXPECT_EQ(Names(registry->deliveredItems), (std::vector<std::string>{"coffee", "cake"}));
}

TEST_F(OrderServiceTest, WithItemsLeftTheResultWaitsForTheBubbleCheck) {
    // The value is written with a decimal comma and read as 0.55 s.
    balance->Set("orderBubbleCheckTime", "0,55");
    // The wait runs only while the customer is active, so without this the result might never be
    // raised.
    guest->IsActive = true;
    TM_Order* order = Order({"coffee", "cake"});
    Serve(order, {"coffee"});
    world->Step(0.25f);
    EXPECT_TRUE(shell.orderServices.empty());
    // Two more steps make 0.75 s in all, past the 0.55 s of the wait.
    world->Step(0.25f);
    world->Step(0.25f);
    EXPECT_EQ(shell.orderServices.size(), 1u);
    // The last item needs no wait.
    Serve(order, {"cake"});
    EXPECT_EQ(shell.orderServices.size(), 2u);
    EXPECT_TRUE(order->Complete());
}

// Both conditions must hold for the wait to count. With either one false the service stays
// unraised, however much time passes.
TEST_F(OrderServiceTest, TheBubbleCheckCountsOnlyWhileTheCustomerIsActiveInTheMainGameplay) {
    balance->Set("orderBubbleCheckTime", "0,3");
    struct Case {
        bool active, mainGameplay, raised;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const auto& c : cases) {
        shell.orderServices.clear();
        guest->IsActive = c.active;
        shell.mainGameplayCurrent = c.mainGameplay;
        Serve(Order({"coffee", "cake"}), {"coffee"});
        // One second in all, well past the 0.3 s, so a result that is not there was held back and
        // is not merely late.
        for (int i = 0; i < 4; ++i) world->Step(0.25f);
        EXPECT_EQ(shell.orderServices.size(), c.raised ? 1u : 0u) << c.active << c.mainGameplay;
    }
    shell.mainGameplayCurrent = true;
}

TEST_F(OrderServiceTest, AnOrderDestroyedDuringTheWaitEndsItsServiceQuietly) {
    balance->Set("orderBubbleCheckTime", "1");
    guest->IsActive = true;
    TM_Order* order = Order({"coffee", "cake"});
    Serve(order, {"coffee"});
    guest->order = nullptr;
    // Destroys the order while its routine is still waiting on the counter. The routine must
    // notice this when it resumes and neither raise the service nor complete the order.
    orders.clear();
    // Two seconds, twice the wait, so the routine has had its chance to resume.
    for (int i = 0; i < 8; ++i) world->Step(0.25f);
    EXPECT_TRUE(shell.orderServices.empty());
    EXPECT_TRUE(shell.completed.empty());
}

TEST_F(OrderServiceTest, AServedItemSetsTheCustomersConsumeTimeByName) {
    // Each pair holds a time and an item name. Tea matches none and leaves the time at 0; coffee
    // matches 2 and then 4, and the later one stays.
    counter->customConsumeTimePairs = {{2, "coffee"}, {3, "cake"}, {4, "coffee"}};
    guest->nextCustomConsumeTime = 0;
    TM_Order* order = Order({"tea", "coffee"});
    Serve(order, {"tea"});
    EXPECT_EQ(guest->nextCustomConsumeTime, 0);
    Serve(order, {"coffee"});
    EXPECT_EQ(guest->nextCustomConsumeTime, 4);  // the last matching pair wins
}

// The item leaves the order in all three cases. Only with the single flag set does the delivery
// also raise the service and complete an order that has nothing left; without it, an order for one
// tea ends up empty but not complete.
TEST_F(OrderServiceTest, AFlyingItemFromAMakerServesItself) {
    registry->currentlyDeliveringItems.emplace_back(items["tea"]);
    struct Case {
        bool single;
        std::vector<std::string> ordered;
        bool complete;
        size_t raised;
    } cases[] = {{true, {"tea"}, true, 1}, {true, {"tea", "cake"}, false, 1}, {false, {"tea"}, false, 0}};
    for (const auto& c : cases) {
        shell.orderServices.clear();
        shell.completed.clear();
        TM_Order* order = Order(c.ordered);
        counter->StartRoutine(order->AutoServeItem(worker, items["tea"], c.single, nullptr));
        EXPECT_EQ(order->GetItemCount(items["tea"]), 0) << c.single;
        EXPECT_EQ(order->Complete(), c.complete) << c.single << c.ordered.size();
        EXPECT_EQ(shell.orderServices.size(), c.raised) << c.single << c.ordered.size();
    }
    // Three deliveries of tea list it once, and it no longer counts as being on its way.
    EXPECT_EQ(Names(registry->deliveredItems), (std::vector<std::string>{"tea"}));
    EXPECT_TRUE(registry->currentlyDeliveringItems.empty());
}

TEST_F(OrderServiceTest, TheServiceAnimationEndsAfterTheBubbleCheckUnlessAMinigameReportsItsEnd) {
    balance->Set("orderBubbleCheckTime", "0,5");
    int ended = 0;
    auto end = [&ended] { ++ended; };
    TM_Order* order = Order({"coffee"});
    Serve(order, {"coffee"});
    counter->StartRoutine(order->AnimateService(ItemsOf({"coffee"}), end));
    EXPECT_EQ(ended, 0);
    world->Step(0.25f);
    // The steps add up to 0.55 s, past the 0.5 s of the bubble check, so the end is reported once.
    world->Step(0.3f);
    EXPECT_EQ(ended, 1);

    // A service point serving a minigame: the minigame's end finishes the service.
    auto* point = counter->GetGameObject().AddComponent<TM_ServicePoint>();
    counter->servicePoint.Reset(point);
    // With this set, time alone no longer ends the service: after a full second, twice the bubble
    // check, the counter still stands at 1.
    point->CurrentServiceHasMinigame = true;
    counter->StartRoutine(Order({"tea"})->AnimateService(ItemsOf({"tea"}), end));
    for (int i = 0; i < 4; ++i) world->Step(0.25f);
    EXPECT_EQ(ended, 1);

    // Without its customer the service ends at once.
    TM_Order loose(*world, registry);
    counter->StartRoutine(loose.AnimateService({}, end));
    EXPECT_EQ(ended, 2);
}

// A refill rounds a part heart up to the next whole one, 2.1 to 3 or 3.1 to 4. A full order adds a
// heart only when the value is already whole, as from 3 to 4. If nothing was served while items
// are left, the value stays at 2.1.
TEST_F(OrderServiceTest, HeartsAfterAService) {
    struct Case {
        const char* name;
        bool itemsLeft;
        int served;
        bool full;
        float before, after;
    } cases[] = {
        {"a full order on a full heart gains a heart", false, 1, true, 3, 4},
        {"a full order on a part heart refills it", false, 1, true, 3.1f, 4},
        {"an order served in parts refills the heart", false, 1, false, 2.1f, 3},
        {"items left, something served: refilled", true, 1, false, 2.1f, 3},
        {"items left, nothing served: unchanged", true, 0, false, 2.1f, 2.1f},
    };
    for (const auto& c : cases) {
        TM_Order* order = Order({"coffee", "cake"});
        // The items are removed directly, without a service, so that only the call under test can
        // change the satisfaction.
        order->RemoveItemsLeft(items["coffee"]);
        if (!c.itemsLeft) order->RemoveItemsLeft(items["cake"]);
        // Set by hand because no service has run that could decide it.
        order->IsFullOrder = c.full;
        guest->SetSatisfaction(c.before);
        order->HandleServiceHeartAnimation(c.served, 1);
        EXPECT_FLOAT_EQ(guest->satisfaction, c.after) << c.name;
    }
}

TEST_F(OrderServiceTest, AMinigameItemStartsItsLauncherOrWaitsForTheRunningMinigame) {
    shell.minigameBeingServed = true;
    TM_Order* order = Order({"puzzle", "tea"});
    shell.minigameActive = true;
    // Another minigame is running, so the start is handed to the shell as a callback and the
    // launcher is left alone.
    order->ServeItem(worker, items["puzzle"]);
    // Queued: nothing started, the item is still wanted, the level's flag is cleared.
    EXPECT_FALSE(shell.minigameBeingServed);
    EXPECT_TRUE(launcher->starts.empty());
    EXPECT_EQ(order->GetItemCount(items["puzzle"]), 1);
    ASSERT_EQ(shell.minigameStarts.size(), 1u);
    shell.minigameActive = false;
    // Plays the part of the shell once the running minigame is over. Only now does the launcher
    // start and the puzzle leave the order.
    shell.minigameStarts[0]();
    EXPECT_EQ(launcher->starts, (std::vector<TM_Operative*>{worker}));
    EXPECT_EQ(order->GetItemCount(items["puzzle"]), 0);
    EXPECT_FALSE(order->OrderMinigameFinished());
    // Winning completes the whole order with success, although the tea was never served. The
    // raised service names only the puzzle.
    launcher->success();
    EXPECT_TRUE(order->OrderMinigameFinished());
    EXPECT_TRUE(order->Complete());
    EXPECT_TRUE(order->Success());
    ASSERT_EQ(shell.orderServices.size(), 1u);
    EXPECT_EQ(Names(shell.orderServices[0].items), (std::vector<std::string>{"puzzle"}));
}

TEST_F(OrderServiceTest, AQueuedMinigameOfAGoneOrderDoesNotStart) {
    shell.minigameActive = true;
    Order({"puzzle"})->ServeItem(worker, items["puzzle"]);
    guest->order = nullptr;
    orders.clear();
    ASSERT_EQ(shell.minigameStarts.size(), 1u);
    // The queued start outlives its order. It must find the order gone and leave the launcher
    // untouched.
    shell.minigameStarts[0]();
    EXPECT_TRUE(launcher->starts.empty());
}

// Failing completes the order without success in every case. Only the normal customer with an
// order that is not renewable leaves and makes the counter dirty.
TEST_F(OrderServiceTest, AFailedMinigameSendsANormalCustomerAwayAndDirtiesTheTarget) {
    auto* event = Make<TimelineEventORDER>("script row");
    struct Case {
        const char* name;
        bool story, renewable;
        bool dirty, leaves;
    } cases[] = {
        {"a normal customer", false, false, true, true},
        {"a story customer stays", true, false, false, false},
        {"a renewable order stays", false, true, false, false},
    };
    for (const auto& c : cases) {
        // The story and renewable customers stay after their case, so the counter is freed and
        // cleaned before the next one arrives.
        counter->SetDirty(false);
        counter->customer.Reset();
        TM_Customer* who = c.story ? Customer<TM_StoryCustomer>(std::string("story ") + c.name) : Customer(c.name);
        who->GoToOrderPoint(counter);
        shell.renewable = c.renewable;
        who->orderEvent.Reset(event);
        TM_Order* order = Order({"puzzle"}, who);
        order->ServeItem(worker, items["puzzle"]);
        // Stops here if the launcher was not started, before the callback is used.
        ASSERT_TRUE(static_cast<bool>(launcher->fail)) << c.name;
        launcher->fail();
        EXPECT_TRUE(order->Complete()) << c.name;
        EXPECT_FALSE(order->Success()) << c.name;
        EXPECT_EQ(counter->isDirty, c.dirty) << c.name;
        EXPECT_EQ(who->IsLeaving(), c.leaves) << c.name;
        // Cleared so that the next case cannot pass the check above with the callback of this one.
        launcher->fail = nullptr;
    }
}

}  // namespace
