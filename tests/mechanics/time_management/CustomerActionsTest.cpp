/*
 * Drives a customer's action machine one step at a time against a RecordingTarget and checks its
 * effects. PerformAction starts a chosen action and PerformNextAction starts the one held in
 * nextAction; the target records the routine name in asked and keeps it counted in holding until
 * it is stopped. Reports to the outside (hearts, dirt, completions, bonuses) land in lists on the
 * shared shell, so tests clear a list right before the step they measure. CustomerOrdersTest
 * builds on the same fixture to cover the switch from one order to the next, and the last tests
 * cover bonuses, followers and an instant leave.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CustomerFixture.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/Log.h"

using namespace TimeManagement;
using Action = TM_Customer::Action;

namespace {

// Gives each test a fresh counter on top of the customer world. GoogleTest constructs a new
// fixture object for every test, so nothing recorded on the counter carries over between tests,
// only between the cases of a loop inside one test.
class CustomerActionsTest : public tmtest::CustomerFixture {
protected:
    void SetUp() override {
        // The base setup has to run first, because it readies the world and the registry that
        // later helpers use.
        CustomerFixture::SetUp();
        target = Spot<tmtest::RecordingTarget>("counter");
    }
    tmtest::RecordingTarget* target = nullptr;
};

// Covers one row per action, in the order the machine runs them. The row order matters, because
// the holding check below counts on a case's position in the array.
TEST_F(CustomerActionsTest, EachActionRunsItsTargetsRoutineAndAdvances) {
    struct Case {
        Action action;
        const char* routine;
        bool orderEvent, checkoutEvent;
    } const cases[] = {
        {Action::Occupy, "Occupy", false, false},
        {Action::Think, "Think", false, false},
        {Action::Order, "Order", true, false},
        {Action::Consume, "Consume", false, false},
        {Action::ProceedToCheckout, "ProceedToCheckout", false, false},  // no next order
        {Action::Checkout, "Checkout", false, true},
    };
    for (const Case& k : cases) {
        const std::string name = k.routine;
        // All cases share one counter, so the previous customer is taken off it before the next
        // one is seated and reserves it.
        target->customer.Reset();
        target->asked.clear();
        shell.ordering.clear();
        shell.checkouts.clear();
        TM_Customer* c = Seated("c_" + name, target);
        TM_Order* order = GiveOrder(c, "tea");
        c->PerformAction(k.action);
        EXPECT_EQ(target->asked, std::vector<std::string>{k.routine}) << name;
        // The pointer difference gives the index of the case. Each earlier customer still has its
        // routine suspended here, so the third case, Order, has index 2 and expects 3 held
        // routines.
        EXPECT_EQ(target->holding, 1 + static_cast<int>(&k - cases)) << name << ": the routine runs (earlier customers' still hold)";
        // Relies on the enum values being consecutive: after Occupy the machine points at Think,
        // after Think at Order.
        EXPECT_EQ(static_cast<int>(c->nextAction), static_cast<int>(k.action) + 1) << name;
        EXPECT_EQ(shell.ordering, k.orderEvent ? std::vector<TM_Customer*>{c} : std::vector<TM_Customer*>{}) << name;
        EXPECT_EQ(shell.checkouts, k.checkoutEvent ? std::vector<TM_Customer*>{c} : std::vector<TM_Customer*>{}) << name;
        // The order is active during the Order action alone; in the other five cases it has to
        // read as inactive.
        EXPECT_EQ(order->Active(), k.action == Action::Order) << name;
    }
}

// Here one customer runs three actions, unlike the test above where each has its own customer.
// Three routines are started but just one may remain held, which proves that the first two were
// stopped.
TEST_F(CustomerActionsTest, TheMachineStopsTheRunningRoutineBeforeStartingTheNext) {
    TM_Customer* c = Seated("c", target);
    GiveOrder(c, "tea");
    c->PerformAction(Action::Think);
    EXPECT_EQ(target->holding, 1);
    c->PerformNextAction();
    c->PerformNextAction();
    EXPECT_EQ(target->asked, (std::vector<std::string>{"Think", "Order", "Consume"}));
    EXPECT_EQ(target->holding, 1);
    EXPECT_EQ(c->CurrentAction(), Action::Consume);
}

TEST_F(CustomerActionsTest, OccupyingHandsTheTargetToTheGroupAndRemembersIt) {
    // This flag makes the customer keep the place in _occupiedTargets; the bar further down leaves
    // it unset and is not kept.
    target->stayOccupied = true;
    target->type = TM_OrderTarget::Type::Table;
    TM_Customer* c = Seated("c", target);
    Follower* child = AddFollower(c, "child");
    // A key is put in place first so that its removal by Occupy can be seen.
    c->key.Reset(Make<Item>("key"));
    c->PerformAction(Action::Occupy);
    EXPECT_EQ(child->orderTarget.Get(), target);
    EXPECT_EQ(c->key.Get(), nullptr);
    c->PerformAction(Action::Occupy);  // a second order at the same table
    // The two records differ on purpose: occupying the same table twice keeps a single entry among
    // the held places, but the visited types gain an entry for each visit. ASSERT stops the test
    // here if the list is empty, before element 0 is read.
    ASSERT_EQ(c->_occupiedTargets.size(), 1u);
    EXPECT_EQ(c->_occupiedTargets[0].Get(), target);
    EXPECT_EQ(c->visitedTargetsTypes, (std::vector<TM_OrderTarget::Type>{TM_OrderTarget::Type::Table, TM_OrderTarget::Type::Table}));
    // A target that does not stay occupied is not held.
    auto* counter = Spot<tmtest::RecordingTarget>("bar");
    TM_Customer* d = Seated("d", counter);
    d->PerformAction(Action::Occupy);
    EXPECT_TRUE(d->_occupiedTargets.empty());
}

TEST_F(CustomerActionsTest, AnActionWithoutAnOrderTargetIsReportedAndTheCustomerLeaves) {
    // The two leave actions are not in this list, since they do not need an order target; the
    // "nowhere" row of the next test covers a forced leave without one.
    const Action actions[] = {Action::Occupy, Action::Think, Action::Order, Action::Consume, Action::ProceedToCheckout, Action::Checkout};
    for (Action action : actions) {
        const std::string name = "lost" + std::to_string(static_cast<int>(action));
        TM_Customer* c = Seated(name, nullptr);
        TM_Order* order = GiveOrder(c, "tea");
        // Taken before the action, because a raw pointer could not tell afterwards whether the
        // customer still exists.
        engine::Weak<TM_Customer> weak(c);
        // Created anew in each round, so an error logged for an earlier customer cannot satisfy
        // the check for this one.
        engine::LogCapture capture;
        c->PerformAction(action);
        EXPECT_TRUE(capture.Contains("Target for customer: " + name + " is null", engine::LogLevel::Error)) << name;
        EXPECT_TRUE(order->Complete() && !order->Success()) << name;
        EXPECT_FALSE(registry->HasCustomer(c)) << name;
        // No place to walk to: it is gone at once.
        EXPECT_FALSE(weak.IsAlive()) << name;
    }
}

// Zero hearts are held back in two situations, both needing a target and satisfaction above zero:
// automatic payment with a successful order or no order at all, and no payment with a successful
// order. AtDesk and Here report zero hearts in the rows given, even for a served guest.
TEST_F(CustomerActionsTest, AForcedLeaveReportsZeroHeartsUnlessServedWhereTheGuestPaysAutomaticallyOrNotAtAll) {
    enum class Served { NoOrder, Yes, Failed, Open };
    struct Case {
        const char* name;
        bool withTarget;
        PaymentType payment;
        Served served;
        bool zeroHearts;
        // The default lets most rows omit this value; the two rows ending in 0 override it to show
        // that being served does not help once satisfaction is used up.
        float satisfaction = 3;
    } const cases[] = {{"desk", true, PaymentType::AtDesk, Served::NoOrder, true},
                       {"here", true, PaymentType::Here, Served::NoOrder, true},
                       {"auto", true, PaymentType::Auto, Served::NoOrder, false},
                       {"none", true, PaymentType::None, Served::NoOrder, true},
                       {"nowhere", false, PaymentType::Auto, Served::NoOrder, true},
                       // A place that takes no payment sends its served guests out by force.
                       {"none, served", true, PaymentType::None, Served::Yes, false},
                       {"none, order failed", true, PaymentType::None, Served::Failed, true},
                       {"none, order still open", true, PaymentType::None, Served::Open, true},
                       {"desk, served", true, PaymentType::AtDesk, Served::Yes, true},
                       // Paid automatically: a guest who was not served still leaves unhappy.
                       {"auto, served", true, PaymentType::Auto, Served::Yes, false},
                       {"auto, order failed", true, PaymentType::Auto, Served::Failed, true},
                       {"auto, order still open", true, PaymentType::Auto, Served::Open, true},
                       // Served, but its hearts ran out before it left (a boat's trip).
                       {"auto, served, no hearts left", true, PaymentType::Auto, Served::Yes, true, 0},
                       {"none, served, no hearts left", true, PaymentType::None, Served::Yes, true, 0}};
    for (const Case& k : cases) {
        // Every case gets its own place, so no reservation has to be cleared between rounds.
        auto* place = Spot<tmtest::RecordingTarget>(std::string("place_") + k.name);
        place->paymentType = k.payment;
        TM_Customer* c = Seated(k.name, k.withTarget ? place : nullptr, k.satisfaction);
        if (k.served != Served::NoOrder) {
            TM_Order* order = GiveOrder(c, "tea");
            // Open leaves the order unfinished, so the forced leave itself meets an order that has
            // neither succeeded nor failed.
            if (k.served != Served::Open) order->CompleteOrder(k.served == Served::Yes);
        }
        // Cleared after the order was completed, so that only reports made by the leave are
        // counted.
        shell.hearts.clear();
        c->PerformAction(Action::ForcedLeave);
        EXPECT_EQ(shell.hearts.size(), k.zeroHearts ? 1u : 0u) << k.name;
        // Guards the element access: the size check above does not stop the test when it fails.
        if (!shell.hearts.empty()) {
            EXPECT_EQ(shell.hearts[0], std::make_pair(c, 0)) << k.name;
        }
    }
    // A plain leave reports nothing.
    shell.hearts.clear();
    Seated("calm", Spot<tmtest::RecordingTarget>("place_calm"))->PerformAction(Action::Leave);
    EXPECT_TRUE(shell.hearts.empty());
}

// A forced leave prefers the forced despawn spot and falls back to the normal one when none is
// set. A plain leave ignores the forced spot even when there is one, which is why the first row
// sets it too.
TEST_F(CustomerActionsTest, ALeaveWalksToTheTargetsDespawnSpot) {
    auto* exit = Spot<CustomerTarget>("exit");
    auto* backdoor = Spot<CustomerTarget>("backdoor");
    struct Case {
        const char* name;
        Action leave;
        bool forcedSpotSet;
        CustomerTarget* expected;
    } const cases[] = {{"normal", Action::Leave, true, exit},
                       {"forced", Action::ForcedLeave, true, backdoor},
                       {"forced without a forced spot", Action::ForcedLeave, false, exit}};
    for (const Case& k : cases) {
        target->customer.Reset();
        target->despawnPoint.Reset(exit);
        target->forcedDespawnPoint.Reset(k.forcedSpotSet ? backdoor : nullptr);
        TM_Customer* c = Seated(std::string("c ") + k.name, target);
        c->PerformAction(k.leave);
        EXPECT_EQ(c->GetCurrentTarget(), k.expected) << k.name;
        EXPECT_EQ(static_cast<int>(c->nextAction), k.leave == Action::Leave ? 7 : 9) << k.name;
        EXPECT_TRUE(c->IsLeaving()) << k.name;
        // The reservation ends as soon as the walk begins, not on arrival, so another customer can
        // take the place meanwhile. The leaving customer's own link to the target stays, as the
        // next check shows.
        EXPECT_FALSE(target->IsReserved()) << k.name;
        EXPECT_EQ(c->OrderTarget(), target) << k.name << ": it keeps the target it left";
    }
}

TEST_F(CustomerActionsTest, LeavingByForceDirtiesTheCleanablePlacesItKept) {
    auto* table = Spot<tmtest::RecordingTarget>("table");
    auto* sofa = Spot<tmtest::RecordingTarget>("sofa");
    table->stayOccupied = sofa->stayOccupied = true;
    table->cleanable = true;
    TM_Customer* c = Seated("c", target);
    // Filled by hand instead of through Occupy, so the virtualCustomer links that tie the places
    // to this customer are set by hand as well.
    c->_occupiedTargets = {table, sofa};
    table->virtualCustomer.Reset(c);
    sofa->virtualCustomer.Reset(c);
    shell.dirt.clear();
    c->PerformAction(Action::ForcedLeave);
    // Both kept places are reported, in the order they were occupied, and the flag follows
    // cleanable: true for the table, false for the sofa. The counter is absent because it was not
    // among the kept places.
    EXPECT_EQ(shell.dirt, (std::vector<std::pair<TM_OrderTarget*, bool>>{{table, true}, {sofa, false}}));
    // A plain leave leaves them as they are.
    target->customer.Reset();
    TM_Customer* d = Seated("d", target);
    d->_occupiedTargets = {table};
    table->virtualCustomer.Reset(d);
    shell.dirt.clear();
    d->PerformAction(Action::Leave);
    EXPECT_TRUE(shell.dirt.empty());
}

TEST_F(CustomerActionsTest, LeavingFailsAnUnfinishedOrderOnce) {
    struct Case {
        const char* name;
        bool finishedBefore;
        // How many failed completions of this order the two leave calls may produce together: one
        // for an open order, none for one already served.
        size_t failures;
    } const cases[] = {{"open", false, 1}, {"served", true, 0}};
    for (const Case& k : cases) {
        target->customer.Reset();
        TM_Customer* c = Seated(k.name, target);
        TM_Order* order = GiveOrder(c, "tea");
        if (k.finishedBefore) order->CompleteOrder(true);
        shell.completed.clear();
        c->PerformAction(Action::Leave);
        c->PerformAction(Action::ForcedLeave);  // a late second ask changes nothing
        size_t failures = 0;
        // Filters by order and by outcome, so a success or another customer's order in the list
        // does not count.
        for (const auto& [o, success] : shell.completed) failures += (o == order && !success) ? 1 : 0;
        EXPECT_EQ(failures, k.failures) << k.name;
    }
}

TEST_F(CustomerActionsTest, AfterALeaveHasStartedTheMachineRunsNothingMore) {
    auto* exit = Spot<CustomerTarget>("exit");
    target->despawnPoint.Reset(exit);
    TM_Customer* c = Seated("c", target);
    c->PerformAction(Action::Leave);
    // Drops what was recorded up to the leave, so anything found below must come from the two late
    // calls.
    target->asked.clear();
    c->PerformAction(Action::Order);
    c->PerformNextAction();
    EXPECT_TRUE(target->asked.empty());
    EXPECT_EQ(c->GetCurrentTarget(), exit);
    EXPECT_TRUE(c->IsLeaving());
}

// Adds a customer with two orders, stopped just before the point where the machine decides between
// the next order and checkout.
class CustomerOrdersTest : public CustomerActionsTest {
protected:
    // A customer at the counter with two orders for the categories given.
    TM_Customer* TwoOrders(const std::string& first, const std::string& second) {
        TM_Customer* c = Seated("c", target);
        GiveEvent(c);
        // The category is the key under which a test registers a place in shell.eventTargets.
        // Giving both orders the same category keeps the customer where it is, a different one
        // sends it elsewhere.
        GiveOrder(c, "tea")->orderTargetCategory = first;
        GiveOrder(c, "cake")->orderTargetCategory = second;
        c->orders[1]->orderKeyName = "";
        // Consume leaves ProceedToCheckout as the next action, so a single PerformNextAction in
        // the test triggers the switch of orders. The recorded "Consume" is then wiped, leaving
        // only what the switch causes.
        c->PerformAction(Action::Consume);
        target->asked.clear();
        return c;
    }
};

TEST_F(CustomerOrdersTest, ANextOrderAtTheSameTargetStartsAgainWithOccupy) {
    shell.eventTargets["COUNTER"] = target;
    TM_Customer* c = TwoOrders("COUNTER", "COUNTER");
    c->PerformNextAction();  // ProceedToCheckout
    EXPECT_EQ(c->currentOrderIndex, 1);
    EXPECT_EQ(c->order, c->orders[1].get());
    // ProceedToCheckout was due, yet its routine is not asked for: with another order pending the
    // machine goes back to Occupy, and the following action is Think.
    EXPECT_EQ(target->asked, std::vector<std::string>{"Occupy"});
    EXPECT_EQ(c->nextAction, Action::Think);
    EXPECT_EQ(target->customer.Get(), c);
    EXPECT_EQ(shell.keys, std::vector<std::string>{""}) << "the event hands the customer the new order's key";
}

TEST_F(CustomerOrdersTest, ANextOrderElsewhereReleasesTheOldTargetAndWalksThere) {
    auto* table = Spot<tmtest::RecordingTarget>("table");
    shell.eventTargets["COUNTER"] = target;
    shell.eventTargets["TABLE"] = table;
    target->cleanable = true;
    TM_Customer* c = TwoOrders("COUNTER", "TABLE");
    shell.dirt.clear();
    c->PerformNextAction();
    // The counter is cleanable but not kept occupied, so it is reported dirty the moment the
    // customer moves on.
    EXPECT_EQ(shell.dirt, (std::vector<std::pair<TM_OrderTarget*, bool>>{{target, true}}));
    EXPECT_EQ(table->customer.Get(), c);
    EXPECT_EQ(c->OrderTarget(), table);
    EXPECT_EQ(c->GetCurrentTarget(), table);
    // Occupy is still pending, not running. The target's Interact calls PerformNextAction on
    // arrival, and that is what would start it.
    EXPECT_EQ(c->nextAction, Action::Occupy);
    EXPECT_TRUE(table->asked.empty()) << "nothing runs before it arrives";
}

TEST_F(CustomerOrdersTest, AStayOccupiedCleanablePlaceIsDirtiedOnlyAtCheckout) {
    auto* table = Spot<tmtest::RecordingTarget>("table");
    shell.eventTargets["COUNTER"] = target;
    shell.eventTargets["TABLE"] = table;
    // Differs from the test above by stayOccupied alone, which turns the immediate dirt report
    // into an entry in dirtyTargets.
    target->cleanable = target->stayOccupied = true;
    TM_Customer* c = TwoOrders("COUNTER", "TABLE");
    shell.dirt.clear();
    c->PerformNextAction();
    EXPECT_TRUE(shell.dirt.empty());
    ASSERT_EQ(c->dirtyTargets.size(), 1u);
    EXPECT_EQ(c->dirtyTargets[0].Get(), target);
    EXPECT_EQ(table->customer.Get(), c);
}

TEST_F(CustomerOrdersTest, AQueuedOrderWaitsUntilTheScriptReleasesIt) {
    shell.timeline = Make<Root::ROOT_Timeline>("gameplay");
    shell.eventTargets["COUNTER"] = target;
    TM_Customer* c = TwoOrders("COUNTER", "COUNTER");
    c->SetTimelineId("#c1");
    // Marks the order at index 1, the second one, as held back until the script releases it.
    c->queuedOrdersIndexes->push_back(1);
    c->PerformNextAction();
    EXPECT_TRUE(c->IsWaitingForQueuedOrder);
    EXPECT_EQ(c->order, c->orders[0].get()) << "the second order is not played yet";
    EXPECT_EQ(target->asked, std::vector<std::string>{"Occupy"}) << "it stays at its place meanwhile";
    shell.released["#c1"] = 0;  // an earlier one
    // The event alone is not enough. The customer looks up the value released under its own
    // timeline id: 0 does not free the order at index 1, while 1, set below, does.
    shell.timeline->onQueuedEventPlayed.Raise();
    EXPECT_TRUE(c->IsWaitingForQueuedOrder);
    shell.released["#c1"] = 1;
    shell.timeline->onQueuedEventPlayed.Raise();
    EXPECT_FALSE(c->IsWaitingForQueuedOrder);
    EXPECT_EQ(c->order, c->orders[1].get());
    // The first Occupy belongs to the wait and the second to the released order, which starts the
    // machine from the beginning.
    EXPECT_EQ(target->asked, (std::vector<std::string>{"Occupy", "Occupy"}));
    EXPECT_EQ(c->nextAction, Action::Think);
}

TEST_F(CustomerOrdersTest, ARenewableEventRenewsTheOrderAfterItsDelayInsteadOfLeaving) {
    balance->Set("simpleServiceRenewDelay", "1");
    shell.renewable = true;
    // Starts with satisfaction 1 so that the refill to 5 after the renewal can be told apart from
    // the untouched value.
    TM_Customer* c = Seated("c", target, 1);
    GiveEvent(c);
    GiveOrder(c, "tea")->CompleteOrder(true);
    GiveBubble(c);
    c->PerformAction(Action::Leave);
    engine::Weak<TM_Customer> weak(c);
    // Four frames of 0.2 s make 0.8 s, still short of the 1 s delay. The two further frames below
    // bring the total to 1.2 s, past it.
    for (int i = 0; i < 4; ++i) Tick(weak, 0.2f);
    ASSERT_TRUE(weak.IsAlive());
    EXPECT_FLOAT_EQ(c->satisfaction, 1) << "not renewed before the delay";
    EXPECT_TRUE(c->order->Complete());
    // Frames without the walker's step, so the walk back stays visible.
    for (int i = 0; i < 2; ++i) world->Step(0.2f);
    ASSERT_TRUE(weak.IsAlive());
    EXPECT_FLOAT_EQ(c->satisfaction, 5);
    EXPECT_FALSE(c->order->Complete());
    // The renewed round skips Occupy and Think and resumes at Order once the customer is back.
    EXPECT_EQ(c->nextAction, Action::Order);
    EXPECT_EQ(c->GetCurrentTarget(), target) << "back to its place";
    EXPECT_TRUE(registry->HasCustomer(c));
}

// The quick bonus needs a full first service and less than the 2 s limit, as well as a target that
// grants it. The last row is fast at 1 s but delivers two of three items, so it earns neither
// bonus.
TEST_F(CustomerActionsTest, FullOrderAndQuickServiceBonusesFollowTheServiceAndTheTimeWaitedWhileOrdering) {
    balance->Set("quickServiceTime", "2");
    balance->Set("fullOrderBonus", "50");
    balance->Set("quickServiceBonus", "30");
    struct Case {
        const char* name;
        int items;
        bool fullService;  // every missing item came in the first service
        float waited;      // seconds in the Order action before the service
        bool quickAllowed;
        std::vector<BonusType> earned;
    } const cases[] = {
        {"three at once, quickly", 3, true, 1, true, {BonusType::FullOrder, BonusType::QuickService}},
        {"three at once, slowly", 3, true, 3, true, {BonusType::FullOrder}},
        {"one item, quickly", 1, true, 1, true, {BonusType::QuickService}},
        {"three at once where quick service earns nothing", 3, true, 1, false, {BonusType::FullOrder}},
        {"two of three first", 3, false, 1, true, {}},
    };
    for (const Case& k : cases) {
        target->customer.Reset();
        target->giveQuickServiceBonus = k.quickAllowed;
        // Switched off so that a third kind of bonus cannot get into the list compared below.
        target->giveInARowBonus = false;
        TM_Customer* c = Seated(k.name, target);
        TM_Order* order = GiveOrder(c);
        for (int i = 0; i < k.items; ++i) order->AddItem(Make<Item>(std::string(k.name) + " item " + std::to_string(i)));
        c->PerformAction(Action::Think);
        // One second passes while thinking. If it counted, the timer would start the Order action
        // at 1 instead of 0 and a wait of 1 s would reach the limit of 2.
        for (int i = 0; i < 10; ++i) world->Step(0.1f);
        EXPECT_EQ(order->timer, 0) << k.name << ": thinking does not count";
        c->PerformAction(Action::Order);
        // Adding 0.5 before the cast rounds to the nearest step instead of cutting off: 3 s gives
        // 30.5 and so 30 steps of 0.1 s.
        for (int i = 0; i < static_cast<int>(k.waited * 10 + 0.5f); ++i) world->Step(0.1f);
        EXPECT_NEAR(order->timer, k.waited, 1e-3) << k.name;
        // What the first service finds, as it serves.
        order->IsFullOrder = k.fullService;
        // A single item is trivially complete, so it does not earn the full order bonus, though it
        // can still earn the quick one.
        order->_giveFullOrderBonus = k.fullService && k.items > 1;
        shell.bonuses.clear();
        order->EarnBonuses();
        std::vector<BonusType> earned;
        for (const auto& bonus : shell.bonuses) {
            earned.push_back(bonus.type);
            EXPECT_EQ(bonus.source, &target->GetGameObject()) << k.name;
            EXPECT_EQ(bonus.points, bonus.type == BonusType::FullOrder ? 50 : 30) << k.name;
        }
        // Compares order as well as content: the full order bonus has to be reported before the
        // quick service bonus.
        EXPECT_EQ(earned, k.earned) << k.name;
    }
}

// Places are handed out by position, and followers beyond the end of the list share its last
// place. With one place both go there; with two, the first follower takes the first and the second
// takes the other.
TEST_F(CustomerActionsTest, FollowersWalkToThePlacesGivenOrTheLastOne) {
    TM_Customer* c = Customer("mother");
    Follower* a = AddFollower(c, "a");
    Follower* b = AddFollower(c, "b");
    auto* one = Spot<CustomerTarget>("one");
    c->FollowersWalkTo({one}, "");
    EXPECT_EQ(a->GetCurrentTarget(), one);
    EXPECT_EQ(b->GetCurrentTarget(), one);
    auto* two = Spot<CustomerTarget>("two");
    c->FollowersWalkTo({two, one}, "");
    EXPECT_EQ(a->GetCurrentTarget(), two);
    EXPECT_EQ(b->GetCurrentTarget(), one);
    c->FollowersWalkTo({}, "");  // nothing to walk to: they stay on their ways
    EXPECT_EQ(a->GetCurrentTarget(), two);
}

TEST_F(CustomerActionsTest, AGroupGoesToTheFollowerSpotsOfItsPlace) {
    // One spot for two followers, so that the second finds none and is left without a target.
    AddFollowerPlaces(target, 1);
    auto* place = target->GetGameObject().GetComponent<FollowerTarget>();
    place->node.Reset(NodeAt("beside_counter"));
    TM_Customer* c = Customer("mother");
    c->Init(3);
    Follower* a = AddFollower(c, "a");
    Follower* b = AddFollower(c, "b");
    c->GoToOrderPoint(target, true);
    EXPECT_EQ(c->GetCurrentTarget(), target);
    EXPECT_EQ(a->GetCurrentTarget(), place);
    EXPECT_EQ(b->GetCurrentTarget(), nullptr) << "no spot left for it";
}

TEST_F(CustomerActionsTest, EachMemberOfTheGroupConsumesItsOwnNextThing) {
    TM_Customer* c = Customer("mother");
    Root::Actor* mother = GiveActor(c->GetGameObject());
    Root::Actor* child = GiveActor(AddFollower(c, "child")->GetGameObject());
    c->Init(3);
    TM_Order* o = GiveOrder(c);
    Item* tea = Make<Item>("tea");
    // The tea is marked as a drink while the cake keeps the default type; this is what leads to
    // "drink" for the mother and "eat" for the child. Items go out in the order they were added,
    // the customer first and then its follower.
    tea->type = Item::ItemType::Drink;
    o->AddItem(tea);
    o->AddItem(Make<Item>("cake"));
    c->GetConsumeAnimations();
    c->GroupConsume("");
    EXPECT_EQ(mother->CurrentAnimation(), "drink");
    EXPECT_EQ(child->CurrentAnimation(), "eat");
    EXPECT_EQ(c->LastPlayedAnimationName(), "");
    // The target's own animation wins over the per-item ones.
    c->GetConsumeAnimations();
    c->GroupConsume("sip");
    EXPECT_EQ(mother->CurrentAnimation(), "sip");
    EXPECT_EQ(child->CurrentAnimation(), "sip");
    EXPECT_EQ(c->LastPlayedAnimationName(), "sip");
}

TEST_F(CustomerActionsTest, InstantLeaveFreesItsPlacesFailsTheOrderAndGoesAtOnce) {
    auto* table = Spot<tmtest::RecordingTarget>("table");
    TM_Customer* c = Seated("c", target);
    TM_Order* order = GiveOrder(c, "tea");
    c->_occupiedTargets = {table};
    table->virtualCustomer.Reset(c);
    c->PerformAction(Action::Order);
    engine::Weak<TM_Customer> weak(c);
    c->InstantLeave();
    EXPECT_FALSE(weak.IsAlive());
    // Stopping the routine destroys its frame, and the counter guard inside it brings holding from
    // 1 back to 0.
    EXPECT_EQ(target->holding, 0) << "its routine stopped";
    EXPECT_FALSE(target->IsReserved());
    EXPECT_TRUE(order->Complete());
    EXPECT_FALSE(order->Success());
    EXPECT_FALSE(registry->HasCustomer(c));
}

}  // namespace
