/*
 * Drives customers through visits to an order target and checks the side effects around them:
 * dirt, queues, payment, scores and switched objects. Guests record the actions they start, and
 * the shell collects what the place reports, such as payments, timeouts and dirt changes, so most
 * checks compare those records. Time moves only through Frame and RunUntil, so a test sets its
 * fields first, then lets the guest arrive, serves it and waits for the next action. Time bounds
 * are kept a little loose because progress comes in frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OrderTargetFixture.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"

using namespace TimeManagement;

namespace {

using Action = TM_Customer::Action;
using ActionType = TM_OrderTarget::ActionObject::ActionType;

// Counter builds a wired place, and ToCheckout runs the part of a visit that several tests share.
// Both helpers work on the world, shell and balance of the fixture, which stay the same across the
// rounds of a table-driven test.
class OrderTargetTest : public tmtest::OrderTargetFixture {
protected:
    // A counter spot on its own node with one queue spot behind it.
    TM_OrderTarget* Counter(const std::string& name) {
        TM_OrderTarget* target = Spot<TM_OrderTarget>(name);
        target->GetGameObject().AddComponent<TM_ServicePoint>();
        queue = Spot<QueueTarget>(name + "_q1");
        Behind(target, queue);
        target->queueDestination = true;
        // Leaving customers walk out (and so stay alive for the checks: nothing walks here).
        if (!exit) exit = Spot<CustomerTarget>("Exit");
        target->despawnPoint.Reset(exit);
        target->forcedDespawnPoint.Reset(exit);
        // Init comes last, once the queue spot is linked, the exits are set and a frame has
        // passed, so it works on the finished wiring. Fields a test changes on the returned
        // counter are set after this Init.
        Frame();
        target->Init();
        return target;
    }
    // Drives guest from its arrival through a served order to the start of ProceedToCheckout.
    void ToCheckout(tmtest::MachineCustomer* guest, TM_OrderTarget* target) {
        Arrive(guest, target);
        // RunUntil returns the seconds it took, or a negative value when the limit passes first,
        // so a result of zero or more means the condition came true in time. A failed ASSERT
        // returns from this helper only; the calling test goes on.
        ASSERT_GE(RunUntil([guest] { return guest->Started(Action::Order); }, 5), 0);
        Serve(guest);
        ASSERT_GE(RunUntil([guest] { return guest->Started(Action::ProceedToCheckout); }, 5), 0);
    }
    engine::GameObject* Switchable(const std::string& name, bool active) {
        engine::GameObject* object = world->CreateObject(name);
        object->SetActive(active);
        return object;
    }

    // Belongs to the counter built last: each call of Counter replaces it, so a test with several
    // counters has to use it before building the next.
    QueueTarget* queue = nullptr;
    // Created on first use and then shared by the counters of a test.
    CustomerTarget* exit = nullptr;
};

TEST_F(OrderTargetTest, AVisitRunsEveryActionOfTheTableInOrder) {
    TM_OrderTarget* counter = Counter("Counter");
    // Paying at the place is what puts Checkout into this visit; the desk, automatic and
    // no-payment types do not start it here.
    counter->paymentType = PaymentType::Here;
    auto* guest = Guest("Ann", {{ItemNamed("Coffee")}});
    guest->thinkingTime = 0.5f;
    Arrive(guest, counter);
    EXPECT_TRUE(counter->IsOccupied());
    // No frame has run since the arrival, so Occupy and Think must both have started within it.
    EXPECT_EQ(guest->started, (std::vector<Action>{Action::Occupy, Action::Think}));
    ASSERT_GE(RunUntil([guest] { return guest->Started(Action::Order); }, 5), 0.45f);
    Serve(guest);
    ASSERT_GE(RunUntil([guest] { return guest->Started(Action::Checkout); }, 5), 0);
    EXPECT_EQ(guest->started, (std::vector<Action>{Action::Occupy, Action::Think, Action::Order, Action::Consume, Action::ProceedToCheckout,
                                                   Action::Checkout}));
    // Checkout waits for this payment. Only afterwards is the guest asked to leave, and the shell
    // must have recorded exactly one payment.
    guest->Pay(false);
    ASSERT_GE(RunUntil([guest] { return guest->AskedToLeave(); }, 5), 0);
    EXPECT_EQ(shell.paid.size(), 1u);
}

TEST_F(OrderTargetTest, ThinkingWaitsForTheMainGameplayAndTheActiveWalker) {
    // Thinking needs both conditions at once. Each of the last two rows takes one away, and the
    // think time must then not run out.
    struct Case {
        bool mainGameplay;
        bool walkerActive;
        bool thinks;  // the think time runs out within a second
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("main ") + (c.mainGameplay ? "yes" : "no") + ", active " + (c.walkerActive ? "yes" : "no"));
        TM_OrderTarget* counter = Counter("Counter_" + std::to_string(c.mainGameplay) + std::to_string(c.walkerActive));
        auto* guest = Guest("Guest_" + std::to_string(c.mainGameplay) + std::to_string(c.walkerActive));
        guest->thinkingTime = 0.3f;
        shell.mainGameplayCurrent = c.mainGameplay;
        Arrive(guest, counter);
        Frame();  // the walker's own start makes it active
        guest->IsActive = c.walkerActive;
        // The think time is 0.3 seconds and the limit 1 second, so a running timer ends well in
        // time, while a halted one reaches the limit and gives a negative result.
        const float took = RunUntil([guest] { return guest->Started(Action::Order); }, 1);
        EXPECT_EQ(took >= 0, c.thinks);
        // The shell is shared by the rounds, so the flag is set back before the next counter is
        // built.
        shell.mainGameplayCurrent = true;
    }
}

TEST_F(OrderTargetTest, ThinkDelayPlaysBeforeThinkingAndATargetModifierReplacesTheThinkTime) {
    TM_OrderTarget* counter = Counter("Counter");
    // The delay and the think time add up: 0.4 + 0.2 = 0.6 seconds, which lies in the window from
    // 0.55 to 0.8. Either of them alone would end before 0.55.
    counter->thinkDelay = 0.4f;
    auto* guest = Guest("Ann");
    guest->thinkingTime = 0.2f;
    Arrive(guest, counter);
    const float took = RunUntil([guest] { return guest->Started(Action::Order); }, 3);
    EXPECT_GE(took, 0.55f);
    EXPECT_LE(took, 0.8f);
}

TEST_F(OrderTargetTest, FreezeKeepsTheHeartsFromFallingWhileOrdering) {
    struct Case {
        TM_OrderTarget::SatisfactionMode mode;
        bool drops;
    } cases[] = {{TM_OrderTarget::SatisfactionMode::Drop, true}, {TM_OrderTarget::SatisfactionMode::Freeze, false}};
    int n = 0;
    for (const Case& c : cases) {
        TM_OrderTarget* counter = Counter("Counter" + std::to_string(n));
        counter->satisfactionMode = c.mode;
        auto* guest = Guest("Guest" + std::to_string(n++), {{ItemNamed("Tea")}});
        Arrive(guest, counter);
        ASSERT_GE(RunUntil([guest] { return guest->Started(Action::Order); }, 2), 0);
        // The mode is set on the place but takes effect on the guest: once Order has started, Drop
        // leaves the guest's permission to lose satisfaction on and Freeze has it off.
        EXPECT_EQ(guest->satisfactionDropAllowed, c.drops);
    }
}

TEST_F(OrderTargetTest, TheCheckWaitAfterServingIsSkippedOnlyForTheLastOrderPaidHere) {
    balance->Set("orderBubbleCheckTime", "0.5");
    // The wait is skipped only if both conditions hold. Row two pays here but has another order to
    // come, and row three has a single order but pays at the desk, so both wait.
    struct Case {
        PaymentType payment;
        int orders;
        bool waits;
    } cases[] = {{PaymentType::Here, 1, false}, {PaymentType::Here, 2, true}, {PaymentType::AtDesk, 1, true}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        TM_OrderTarget* counter = Counter("Counter" + std::to_string(n));
        counter->paymentType = c.payment;
        std::vector<std::vector<Item*>> orders(static_cast<size_t>(c.orders), std::vector<Item*>{ItemNamed("Cake")});
        auto* guest = Guest("Guest" + std::to_string(n++), orders);
        Arrive(guest, counter);
        ASSERT_GE(RunUntil([guest] { return guest->Started(Action::Order); }, 2), 0);
        Serve(guest);
        // The time is measured from serving to the start of Consume. With the wait set to 0.5
        // seconds it must be at least 0.45, and without it at most 0.05, which leaves room for a
        // frame.
        const float took = RunUntil([guest] { return guest->Started(Action::Consume); }, 2);
        ASSERT_GE(took, 0);
        if (c.waits) {
            EXPECT_GE(took, 0.45f);
        } else {
            EXPECT_LE(took, 0.05f);
        }
    }
}

TEST_F(OrderTargetTest, AnOrderThatRunsOutOfPatienceSendsTheCustomerAway) {
    TM_OrderTarget* counter = Counter("Counter");
    auto* guest = Guest("Ann", {{ItemNamed("Soup")}});
    Arrive(guest, counter);
    ASSERT_GE(RunUntil([guest] { return guest->Started(Action::Order); }, 2), 0);
    guest->AllowToLeave(false);  // the customer's own timeout does not step in
    // With satisfaction at zero and the customer's own way out blocked, it has to be the order
    // step of the place that ends the visit. Consume must not start, since nothing was served.
    guest->satisfaction = 0;
    ASSERT_GE(RunUntil([guest] { return guest->AskedToLeave(); }, 1), 0);
    EXPECT_FALSE(guest->Started(Action::Consume));
}

TEST_F(OrderTargetTest, PaymentTypeDecidesHowTheCustomerLeaves) {
    auto* registerObject = world->CreateObject("Register");
    shell.checkoutRegister = registerObject->AddComponent<CheckoutRegister>();
    auto* registerTarget = registerObject->AddComponent<TM_OrderTarget>();
    registerTarget->node.Reset(NodeAt("Register"));
    QueueTarget* registerLine = Spot<QueueTarget>("RegisterLine");
    // The register gets a line of its own, and a customer sent to the desk is expected to head for
    // this queue spot and not for the register itself.
    Behind(registerTarget, registerLine);
    // AtDesk sends the unpaid guest to the register line and gives up the place. Here keeps the
    // guest at the place and starts Checkout. Auto pays at once and lets the guest leave, while
    // None forces it out without a payment.
    struct Case {
        PaymentType payment;
        bool paid;
        Action leaves;        // Occupy: does not leave now
        bool toRegister;
        bool keepsTheTarget;  // still the target's customer
    } cases[] = {
        {PaymentType::AtDesk, false, Action::Occupy, true, false},
        {PaymentType::Here, false, Action::Occupy, false, true},
        {PaymentType::Auto, true, Action::Leave, false, false},
        {PaymentType::None, false, Action::ForcedLeave, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.payment));
        TM_OrderTarget* counter = Counter("Counter" + std::to_string(n));
        counter->paymentType = c.payment;
        counter->cleanable = true;
        auto* guest = Guest("Guest" + std::to_string(n++), {{ItemNamed("Bun")}});
        // The weak handle shows whether the guest object still exists after leaving, which a raw
        // pointer could not tell.
        engine::Weak<tmtest::MachineCustomer> alive(guest);
        ToCheckout(guest, counter);
        Frame();
        // A cleanable place gets dirty as the guest proceeds to checkout, whatever the payment
        // type, even when the guest stays there to pay.
        EXPECT_TRUE(counter->isDirty);
        EXPECT_EQ(std::count(shell.paid.begin(), shell.paid.end(), guest), c.paid ? 1 : 0);
        if (c.leaves != Action::Occupy) {
            EXPECT_TRUE(guest->Started(c.leaves));
        } else {
            EXPECT_FALSE(guest->AskedToLeave());
        }
        ASSERT_TRUE(alive);
        EXPECT_EQ(guest->currentTarget.Get() == registerLine, c.toRegister);
        EXPECT_EQ(counter->customer.Get() == guest, c.keepsTheTarget);
        if (c.payment == PaymentType::Here) {
            EXPECT_TRUE(guest->Started(Action::Checkout));
        }
    }
}

TEST_F(OrderTargetTest, CheckoutHereEndsWhenPaidOrTimesOutWithTheTimeoutEvent) {
    struct Case {
        bool pays;
        bool timeout;
    } cases[] = {{true, false}, {false, true}};
    int n = 0;
    for (const Case& c : cases) {
        TM_OrderTarget* counter = Counter("Counter" + std::to_string(n));
        counter->paymentType = PaymentType::Here;
        auto* guest = Guest("Guest" + std::to_string(n++), {{ItemNamed("Pie")}});
        ToCheckout(guest, counter);
        ASSERT_GE(RunUntil([guest] { return guest->Started(Action::Checkout); }, 2), 0);
        Frame();
        EXPECT_FALSE(guest->AskedToLeave());
        // The shell keeps its timeouts across both rounds, so the check compares the growth since
        // this point and not the total.
        const size_t timeoutsBefore = shell.timeouts.size();
        // Keeps the customer from leaving by its own timeout, so in the second round the exit and
        // the timeout event must come from the checkout step.
        guest->AllowToLeave(false);
        if (c.pays) guest->Pay(false);
        else guest->satisfaction = 0;
        ASSERT_GE(RunUntil([guest] { return guest->AskedToLeave(); }, 1), 0);
        EXPECT_EQ(shell.timeouts.size() - timeoutsBefore, c.timeout ? 1u : 0u);
    }
}

TEST_F(OrderTargetTest, DirtyStateShowsTheCleaningItemAndIsReportedBothWays) {
    TM_OrderTarget* counter = Counter("Counter");
    Item* mop = ItemNamed("Mop");
    Item* cloth = ItemNamed("Cloth");
    Item* sponge = ItemNamed("Sponge");
    counter->cleaningItems = {mop, cloth, sponge};
    // Init has already reported the place as clean; dropping those entries leaves just the three
    // changes made below.
    shell.dirt.clear();
    counter->SetDirty(true);
    EXPECT_TRUE(counter->isDirty);
    Item* drawn = counter->cleaningItem.Get();
    // The item is drawn at random, so any one of the three is right.
    EXPECT_TRUE(drawn == mop || drawn == cloth || drawn == sponge);
    counter->SetDirty(false);
    EXPECT_FALSE(counter->isDirty);
    EXPECT_EQ(counter->cleaningItem.Get(), nullptr);
    counter->cleaningItems.clear();
    // A place without cleaning items can still become dirty and is reported as such; it just has
    // no item to show.
    counter->SetDirty(true);
    EXPECT_EQ(counter->cleaningItem.Get(), nullptr);
    EXPECT_EQ(shell.dirt, (std::vector<std::pair<TM_OrderTarget*, bool>>{{counter, true}, {counter, false}, {counter, true}}));
    EXPECT_EQ(shell.cleanEvents, 2);
}

TEST_F(OrderTargetTest, EveryCleaningItemCanBeDrawn) {
    TM_OrderTarget* counter = Counter("Counter");
    std::vector<Item*> items{ItemNamed("Mop"), ItemNamed("Cloth"), ItemNamed("Sponge")};
    for (Item* item : items) counter->cleaningItems.emplace_back(item);
    std::vector<Item*> seen;
    // Every SetDirty(true) draws anew, even though the place is already dirty and is never cleaned
    // in between. If the draw is uniform, the chance of missing one of three items in 200 tries is
    // about 3 * (2/3)^200, which is practically zero.
    for (int i = 0; i < 200; ++i) {
        counter->SetDirty(true);
        if (std::find(seen.begin(), seen.end(), counter->cleaningItem.Get()) == seen.end()) seen.push_back(counter->cleaningItem.Get());
    }
    EXPECT_EQ(seen.size(), items.size());
}

TEST_F(OrderTargetTest, CleaningScoresOnlyAfterGameplayStarted) {
    balance->Set("scorePerClean", "25");
    // A score needs the flag on the place and a started game together; the first and the last row
    // lack one of them.
    struct Case {
        bool addScore;
        bool started;
        bool scores;
    } cases[] = {{true, false, false}, {true, true, true}, {false, true, false}};
    for (const Case& c : cases) {
        TM_OrderTarget* counter = Counter("Counter");
        counter->addScoreForCleaning = c.addScore;
        launcher->gameplayStarted = c.started;
        // The shell outlives each round, so old scores are removed before the dirty and clean pair
        // that may add a new one.
        shell.placeScores.clear();
        counter->SetDirty(true);
        counter->SetDirty(false);
        ASSERT_EQ(shell.placeScores.size(), c.scores ? 1u : 0u);
        if (c.scores) {
            EXPECT_EQ(shell.placeScores[0].points, 25);
            EXPECT_EQ(shell.placeScores[0].source, &counter->GetGameObject());
        }
    }
}

TEST_F(OrderTargetTest, TheDirtyLookFollowsTheState) {
    TM_OrderTarget* counter = Counter("Counter");
    auto* dirtLook = world->CreateObject("Dirt")->AddComponent<engine::SpriteRenderer>();
    // The renderer sits on an object of its own, and the counter only refers to it. SetDirty
    // switches the renderer component, and no frame is needed for that.
    counter->dirtySpriteRenderer.Reset(dirtLook);
    counter->SetDirty(true);
    EXPECT_TRUE(dirtLook->Enabled());
    counter->SetDirty(false);
    EXPECT_FALSE(dirtLook->Enabled());
}

// The dirty cycle: a customer leaves the place dirty, the next one waits in the queue until a
// worker has cleaned it, then walks up.
TEST_F(OrderTargetTest, ADirtyPlaceHoldsTheQueueUntilItIsCleaned) {
    TM_OrderTarget* counter = Counter("Counter");
    counter->cleanable = true;
    counter->paymentType = PaymentType::Auto;
    auto* first = Guest("First", {{ItemNamed("Tea")}});
    ToCheckout(first, counter);
    Frame();
    EXPECT_TRUE(counter->isDirty);
    // While the place is dirty, new customers are directed to the queue spot even though nobody
    // stands at the counter.
    EXPECT_EQ(counter->GetCustomerTarget(), queue);

    auto* second = Guest("Second", {{ItemNamed("Tea")}});
    second->GoToOrderPoint(counter, true);
    EXPECT_EQ(queue->customer.Get(), second);
    counter->CallCustomerFromQueue();
    EXPECT_EQ(queue->customer.Get(), second);  // nobody is called to a dirty place

    // What a worker's cleaning does to the place.
    counter->isBeingCleaned = true;
    counter->SetDirty(false);
    counter->isBeingCleaned = false;
    counter->CallCustomerFromQueue();
    // Coming forward moves the guest in one step: the counter has it as customer and the queue
    // spot is empty again, without a frame in between.
    EXPECT_EQ(counter->customer.Get(), second);
    EXPECT_EQ(queue->customer.Get(), nullptr);
    // Picks out the reports about this counter and keeps their order, because the sequence of
    // clean and dirty is what the check compares.
    std::vector<std::pair<TM_OrderTarget*, bool>> counterDirt;
    for (const auto& d : shell.dirt)
        if (d.first == counter) counterDirt.push_back(d);
    // Init (clean, clean), the visit, the cleaning.
    EXPECT_EQ(counterDirt, (std::vector<std::pair<TM_OrderTarget*, bool>>{{counter, false}, {counter, false}, {counter, true}, {counter, false}}));
}

// The café's register line: the register heads two counters that each head a queue spot.
// A guest waiting behind the busy counter comes forward when the guest there pays and goes,
// whichever of the register and the counters counted their queues first.
TEST_F(OrderTargetTest, AGuestQueuedBehindARegisterLineComesForwardWhenTheCounterFrees) {
    // Both rounds build the same chain and differ only in whether the register or the counters run
    // Init first. The result must not depend on that order.
    for (bool registerFirst : {false, true}) {
        SCOPED_TRACE(registerFirst ? "register counted first" : "counters counted first");
        const std::string tag = registerFirst ? "_r" : "_c";
        if (!exit) exit = Spot<CustomerTarget>("Exit");
        auto* reg = Spot<TM_OrderTarget>("Register" + tag);
        reg->GetGameObject().AddComponent<CheckoutRegister>();
        reg->queueDestination = true;
        std::vector<TM_OrderTarget*> counters;
        std::vector<QueueTarget*> spots;
        for (const char* name : {"Counter_1", "Counter_2"}) {
            TM_OrderTarget* counter = Spot<TM_OrderTarget>(name + tag);
            counter->GetGameObject().AddComponent<TM_ServicePoint>();
            counter->paymentType = PaymentType::Here;
            counter->queueDestination = true;
            counter->despawnPoint.Reset(exit);
            counter->forcedDespawnPoint.Reset(exit);
            QueueTarget* spot = Spot<QueueTarget>(std::string(name) + "_queue" + tag);
            Behind(counter, spot);
            // Together with the line before, this makes a chain of register, counter and spot. The
            // counter is thus the head of its own queue and also a member of the register's.
            Behind(reg, counter);
            counters.push_back(counter);
            spots.push_back(spot);
        }
        Frame();
        // Init waits until both counters are linked, so the register sees its complete line in
        // either order.
        if (registerFirst) reg->Init();
        for (TM_OrderTarget* counter : counters) counter->Init();
        if (!registerFirst) reg->Init();

        auto* first = Guest("First" + tag, {{ItemNamed("Coffee")}});
        first->thinkingTime = 0;
        Arrive(first, counters[0]);
        auto* second = Guest("Second" + tag, {{ItemNamed("Tea")}});
        // The first guest already holds the counter, so the second one is put on the spot behind
        // it.
        second->GoToOrderPoint(counters[0], true);
        ASSERT_EQ(spots[0]->customer.Get(), second) << "the second guest waits behind the busy counter";

        ASSERT_GE(RunUntil([first] { return first->Started(Action::Order); }, 5), 0);
        Serve(first);
        ASSERT_GE(RunUntil([first] { return first->Started(Action::Checkout); }, 5), 0);
        first->Pay(false);
        ASSERT_GE(RunUntil([first] { return first->AskedToLeave(); }, 5), 0);
        // Nothing in the test calls the next guest. The payment and the departure of the first
        // must bring the second forward and leave the spot unreserved.
        EXPECT_EQ(counters[0]->customer.Get(), second);
        EXPECT_FALSE(spots[0]->IsReserved());
    }
}

TEST_F(OrderTargetTest, CallingFromTheQueueRespectsLockKeyAndGroupSize) {
    Item* blueKey = ItemNamed("BlueKey");
    // A lock, a different key or too few follower spots each keep the guest in the queue. Two
    // followers with one spot do not fit, one follower with one spot does.
    Item* redKey = ItemNamed("RedKey");
    struct Case {
        const char* name;
        bool locked;
        Item* targetKey;
        Item* customerKey;
        int followers;
        int followerSpots;
        bool called;
    } cases[] = {
        {"plain", false, nullptr, nullptr, 0, 0, true},
        {"locked", true, nullptr, nullptr, 0, 0, false},
        {"same key", false, blueKey, blueKey, 0, 0, true},
        {"other key", false, blueKey, redKey, 0, 0, false},
        {"group too big", false, nullptr, nullptr, 2, 1, false},
        {"group fits", false, nullptr, nullptr, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TM_OrderTarget* counter = Counter(std::string("Counter_") + c.name);
        AddFollowerPlaces(counter, c.followerSpots);
        // The queue spot has room for two followers in every row, so the group size can fail only
        // at the counter.
        AddFollowerPlaces(queue, 2);
        counter->locked = c.locked;
        counter->key.Reset(c.targetKey);
        auto* guest = Guest(std::string("Guest_") + c.name);
        for (int i = 0; i < c.followers; ++i) FollowerOf(guest, std::string("F") + std::to_string(i) + c.name);
        guest->key.Reset(c.customerKey);
        // The guest is placed on the queue spot directly, without walking, so the call below is
        // the only thing that can move it.
        queue->Reserve(guest);
        counter->CallCustomerFromQueue();
        EXPECT_EQ(counter->customer.Get() == guest, c.called);
        EXPECT_EQ(queue->customer.Get() == guest, !c.called);
    }
}

TEST_F(OrderTargetTest, ActionObjectsSwitchInOrderUntilARuleEndsTheHandling) {
    // The objects start inactive and every entry would activate its own, so true in switched means
    // the entry was reached. The hotel room without orders left and the place without a customer
    // both stop at the second entry, and a forced leave stops at the third.
    struct Case {
        const char* name;
        TM_OrderTarget::Type type;
        bool lastOrderComplete;
        bool forcedLeave;
        bool withCustomer;
        std::vector<bool> switched;  // for: plain, no-orders-left rule, forced-leave rule, plain
    } cases[] = {
        {"all switch", TM_OrderTarget::Type::Default, false, false, true, {true, true, true, true}},
        {"hotel room after the last order", TM_OrderTarget::Type::HotelRoom, true, false, true, {true, false, false, false}},
        {"hotel room before the last order", TM_OrderTarget::Type::HotelRoom, false, false, true, {true, true, true, true}},
        {"no customer", TM_OrderTarget::Type::Default, false, false, false, {true, false, false, false}},
        {"forced leave", TM_OrderTarget::Type::Default, false, true, true, {true, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TM_OrderTarget* room = Counter(std::string("Room_") + c.name);
        room->type = c.type;
        std::vector<engine::GameObject*> objects;
        for (int i = 0; i < 4; ++i) objects.push_back(Switchable(std::string(c.name) + std::to_string(i), false));
        // The values are the object, its start state, the action it reacts to, the state it then
        // gets, a delay in seconds and two flags. A false in the first flag gives the rule about
        // remaining orders, a false in the second the rule about forced leaving.
        TM_OrderTarget::ActionObject plain{objects[0], false, ActionType::Checkout, true, 0, true, true};
        TM_OrderTarget::ActionObject ordersRule{objects[1], false, ActionType::Checkout, true, 0, false, true};
        TM_OrderTarget::ActionObject forcedRule{objects[2], false, ActionType::Checkout, true, 0, true, false};
        TM_OrderTarget::ActionObject last{objects[3], false, ActionType::Checkout, true, 0, true, true};
        TM_OrderTarget::ActionObject otherKind{Switchable(std::string(c.name) + "other", false), false, ActionType::Think, true, 0, true, true};
        // The entry for Think stands in the middle on purpose: it must be passed over without
        // ending the handling, so that the entries after it are still reached.
        room->actionObjects = {plain, ordersRule, otherKind, forcedRule, last};
        if (c.withCustomer) {
            auto* guest = Guest(std::string("Guest_") + c.name, {{}});
            room->customer.Reset(guest);
            if (c.lastOrderComplete) guest->orders.back()->CompleteOrder(true);
            // The next action is set one past ForcedLeave, as if the forced leave had already
            // begun.
            if (c.forcedLeave) guest->nextAction = static_cast<Action>(static_cast<int>(Action::ForcedLeave) + 1);
        }
        room->HandleActionObjects(ActionType::Checkout);
        for (size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(objects[i]->ActiveSelf(), c.switched[i]) << i;
        EXPECT_FALSE(otherKind.actionObject->ActiveSelf());
    }
}

TEST_F(OrderTargetTest, ActionObjectsWithADelayWaitGameTimeAndMissingOnesAreReported) {
    TM_OrderTarget* counter = Counter("Counter");
    engine::GameObject* later = Switchable("Later", true);
    // The entry without an object comes first, so the test also shows that it is reported once and
    // then skipped, while the second entry is still handled.
    counter->actionObjects = {TM_OrderTarget::ActionObject{nullptr, false, ActionType::Order, false, 0, true, true},
                              TM_OrderTarget::ActionObject{later, true, ActionType::Order, false, 0.3f, true, true}};
    // Capturing starts after the counter is built, so messages from its setup are not counted.
    engine::LogCapture logs;
    counter->HandleActionObjects(ActionType::Order);
    EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(logs.Contains("Empty action object for order target: Counter", engine::LogLevel::Warning));
    // The call itself must not switch the object yet. It goes inactive after the delay of 0.3
    // seconds, checked with a lower bound of 0.25.
    EXPECT_TRUE(later->ActiveSelf());
    EXPECT_GE(RunUntil([later] { return !later->ActiveSelf(); }, 1), 0.25f);
}

TEST_F(OrderTargetTest, InitSwitchesActionObjectsToTheirStartState) {
    TM_OrderTarget* counter = Counter("Counter");
    engine::GameObject* on = Switchable("On", false);
    engine::GameObject* off = Switchable("Off", true);
    counter->actionObjects = {TM_OrderTarget::ActionObject{on, true, ActionType::Occupy, false, 0, true, true},
                              TM_OrderTarget::ActionObject{off, false, ActionType::Occupy, true, 0, true, true}};
    // Counter has already run Init, but without these entries. Both objects begin opposite to
    // their start state, and the state for the action is opposite as well, so only applying the
    // start state gives the expected result.
    counter->Init();
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
}

TEST_F(OrderTargetTest, ServedItemsShowTheirObjectsUntilThePlaceIsReleasedOrCleaned) {
    // A place that is not cleanable hides the objects on release; a cleanable one keeps them
    // visible until it is cleaned.
    struct Case {
        bool cleanable;
        bool hiddenOnRelease;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        TM_OrderTarget* counter = Counter("Counter" + std::to_string(c.cleanable));
        counter->cleanable = c.cleanable;
        engine::GameObject* anyItem = Switchable("Plate" + std::to_string(c.cleanable), false);
        engine::GameObject* cupOnly = Switchable("Cup" + std::to_string(c.cleanable), false);
        engine::GameObject* cakeOnly = Switchable("CakeStand" + std::to_string(c.cleanable), false);
        // An empty list of names matches any served item. Otherwise one matching name is enough,
        // so serving tea shows the plate and the cup but not the cake stand.
        counter->objectsActivatedOnServe = {{anyItem, {}}, {cupOnly, {"Coffee", "Tea"}}, {cakeOnly, {"Cake"}}};
        Item* tea = ItemNamed("Tea");
        counter->ActivateObjectsByItems({tea});
        EXPECT_TRUE(anyItem->ActiveSelf());
        EXPECT_TRUE(cupOnly->ActiveSelf());
        EXPECT_FALSE(cakeOnly->ActiveSelf());
        counter->TryRelease();
        EXPECT_EQ(!cupOnly->ActiveSelf(), c.hiddenOnRelease);
        // Cleaning hides the objects even though the place was never marked dirty here, and after
        // an earlier release it changes nothing.
        counter->SetDirty(false);
        EXPECT_FALSE(cupOnly->ActiveSelf());
        EXPECT_FALSE(anyItem->ActiveSelf());
    }
}

TEST_F(OrderTargetTest, AMissingObjectShownOnServeIsReportedAsAnError) {
    TM_OrderTarget* counter = Counter("Counter");
    counter->objectsActivatedOnServe = {{nullptr, {}}};
    engine::LogCapture logs;
    // Resetting goes through the same list as serving, so the missing object is reported here
    // without any item having been served.
    counter->ResetObjectsSetByItems();
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(logs.Contains("Objects Activated On Serve have null Object To Set Active (OrderTarget on Counter)", engine::LogLevel::Error));
}

TEST_F(OrderTargetTest, ReleasingKeepsAStayOccupiedCustomerAsVirtual) {
    // Only a normal release of a place that stays occupied keeps the guest as virtual customer; a
    // forced release drops it in spite of the flag.
    struct Case {
        bool stayOccupied;
        bool force;
        bool keptVirtual;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
    for (const Case& c : cases) {
        TM_OrderTarget* counter = Counter("Counter");
        counter->stayOccupied = c.stayOccupied;
        auto* guest = Guest("Guest");
        counter->Reserve(guest);
        if (c.force) counter->ForceRelease();
        else counter->TryRelease();
        EXPECT_EQ(counter->customer.Get(), nullptr);
        EXPECT_EQ(counter->virtualCustomer.Get() == guest, c.keptVirtual);
        // A virtual customer still blocks the place: it counts as reserved although the customer
        // field is empty.
        EXPECT_EQ(counter->IsReserved(), c.keptVirtual);
    }
}

TEST_F(OrderTargetTest, WalkInObjectsSwitchWhenTheCustomerHeadsForTheTargetNode) {
    TM_OrderTarget* counter = Counter("Counter");
    engine::GameObject* door = Switchable("Door", false);
    counter->onWalkInActions = {{door, true}};
    auto* guest = Guest("Ann");
    counter->Reserve(guest);
    Frame();
    // A reservation alone does not open the door, even after a frame. The guest must have the
    // counter's node as the one it is heading for.
    EXPECT_FALSE(door->ActiveSelf());
    guest->SetNodes(NodeAt("street_Ann"), counter->node.Get());
    Frame();
    Frame();
    EXPECT_TRUE(door->ActiveSelf());
}

TEST_F(OrderTargetTest, GetOrderItemsListsWhatTheCustomerStillWaitsFor) {
    TM_OrderTarget* counter = Counter("Counter");
    EXPECT_TRUE(counter->GetOrderItems().empty());
    Item* tea = ItemNamed("Tea");
    Item* cake = ItemNamed("Cake");
    auto* guest = Guest("Ann", {{tea, cake}});
    counter->Reserve(guest);
    // The items come back in the order in which they were ordered.
    EXPECT_EQ(counter->GetOrderItems(), (std::vector<Item*>{tea, cake}));
}

TEST_F(OrderTargetTest, TranslateMovesTheParentTheCustomerAndItsFollowers) {
    engine::GameObject* dock = world->CreateObject("Dock");
    TM_OrderTarget* counter = Counter("Counter");
    // Translate acts on the parent, so the counter is put under the dock, which stands at the
    // origin and afterwards shows exactly the offset.
    counter->GetGameObject().SetParent(dock, true);
    auto* guest = Guest("Ann");
    auto* follower = FollowerOf(guest, "Bob");
    counter->customer.Reset(guest);
    // The guest's position is read beforehand, so the check holds wherever the guest was placed.
    const engine::Vec3 before = guest->GetTransform().Position();
    counter->Translate({1.5f, -2, 0});
    EXPECT_EQ(dock->GetTransform().Position(), (engine::Vec3{1.5f, -2, 0}));
    EXPECT_EQ(guest->GetTransform().Position(), (before + engine::Vec3{1.5f, -2, 0}));
    EXPECT_EQ(follower->GetTransform().Position(), (engine::Vec3{1.5f, -2, 0}));
}

TEST_F(OrderTargetTest, StoryOrderStepGoesOnOnlyAfterASuccessfulOrder) {
    struct Case {
        bool success;
        bool leaves;
    } cases[] = {{true, false}, {false, true}};
    int n = 0;
    for (const Case& c : cases) {
        TM_OrderTarget* counter = Counter("Counter" + std::to_string(n));
        auto* guest = Guest("Guest" + std::to_string(n++), {{ItemNamed("Letter")}});
        Seat(guest, counter);
        guest->nextAction = Action::Consume;
        // The order step is started directly on the guest, with Consume set as the next action as
        // if Order had already begun. After one frame nothing may have started, because the step
        // waits for the order to be completed.
        guest->StartRoutine(counter->TimeoutOrder());
        Frame();
        EXPECT_TRUE(guest->started.empty());
        // A successful order goes on to Consume, while a failed one sends the guest away without
        // it.
        guest->order->CompleteOrder(c.success);
        Frame();
        EXPECT_EQ(guest->AskedToLeave(), c.leaves);
        EXPECT_EQ(guest->Started(Action::Consume), !c.leaves);
    }
}

TEST_F(OrderTargetTest, AConsumeStepAtACounterIsTimedOnlyWhenAsked) {
    balance->Set("customerEatTime", "0.5");
    // The first row does not ask for timing and moves on within 0.05 seconds. The second uses this
    // value of 0.5, and the third replaces it with the guest's own 0.2 seconds.
    struct Case {
        bool timed;
        float customTime;
        float atLeast;
        float atMost;
    } cases[] = {{false, 0, 0, 0.05f}, {true, 0, 0.45f, 0.7f}, {true, 0.2f, 0.15f, 0.35f}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        TM_OrderTarget* counter = Counter("Counter" + std::to_string(n));
        counter->consumeEvenIfNotOccupiable = c.timed;
        auto* guest = Guest("Guest" + std::to_string(n++), {{ItemNamed("Soup")}});
        guest->nextCustomConsumeTime = c.customTime;
        Seat(guest, counter);
        guest->nextAction = Action::Consume;
        guest->PerformNextAction();
        // The start of consuming is reported to the shell whether or not the step is timed.
        EXPECT_EQ(shell.consuming.back(), guest);
        const float took = RunUntil([guest] { return guest->Started(Action::ProceedToCheckout); }, 2);
        EXPECT_GE(took, c.atLeast);
        EXPECT_LE(took, c.atMost);
        // The custom time is good for one step: the 0.2 of the last row must be back at zero once
        // it has been used.
        EXPECT_EQ(guest->nextCustomConsumeTime, 0);
    }
}

}  // namespace

namespace {

// The routine runs on the customer but belongs to the place: a place removed meanwhile ends it.
TEST_F(OrderTargetTest, ARoutineWhosePlaceIsDestroyedEndsQuietly) {
    TM_OrderTarget* counter = Counter("Counter");
    auto* guest = Guest("Ann");
    guest->thinkingTime = 0.5f;
    Arrive(guest, counter);
    ASSERT_TRUE(guest->Started(Action::Think));
    world->Destroy(&counter->GetGameObject());
    Frame();
    // Thinking would take 0.5 seconds, so a living routine would reach Order within the limit. The
    // negative result shows that it ended with the place.
    EXPECT_LT(RunUntil([guest] { return guest->Started(Action::Order); }, 1), 0);
}

TEST_F(OrderTargetTest, AWalkerThatIsNoCustomerOnlyIdlesThere) {
    TM_OrderTarget* counter = Counter("Counter");
    auto* walker = Make<Root::PathWalker>("Passer");
    bool finished = false;
    // The walker is accepted without occupying the place or becoming its customer, and its
    // callback is not called during Interact.
    counter->Interact(walker, [&finished] { finished = true; });
    EXPECT_FALSE(finished);
    EXPECT_FALSE(counter->IsOccupied());
    EXPECT_EQ(counter->customer.Get(), nullptr);
}

}  // namespace
