/*
 * Checks how customers line up behind targets. Spots are linked from front to back, Init on a
 * queue destination numbers the depths along those links, and the searches for a free place, the
 * last place or a waiting customer walk the same links and compare the depths. Links therefore
 * have to be in place before Init runs, and must be counted again after a change. Separate
 * fixtures provide a straight line, a register with two counters, and a line that loops back on
 * itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFixture.h"
#include "engine/core/Log.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/OrderTargetVariantSwitch.h"

using namespace TimeManagement;

namespace {

// For tests that build a line of their own instead of using the ready-made one.
class QueueRulesTest : public tmtest::ModelFixture {};

// An order target "head" with a line of two spots behind it: head <- q1 <- q2.
class QueueTest : public tmtest::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        head = Spot<TM_OrderTarget>("head");
        q1 = Spot<QueueTarget>("q1");
        q2 = Spot<QueueTarget>("q2");
        Behind(head, q1);
        Behind(q1, q2);
        // Set before Init, which numbers the depths only for a queue destination. The links come
        // earlier still, because counting follows them.
        head->queueDestination = true;
        head->Init();
    }
    // Gives null for any other name, and Hold dereferences the result, so pass only these three
    // names.
    QueueTarget* ByName(const std::string& name) { return name == "head" ? head : name == "q1" ? q1 : name == "q2" ? q2 : nullptr; }
    // Reserves each named spot for a customer of its own.
    void Hold(const std::vector<std::string>& names) {
        for (const auto& name : names) ByName(name)->Reserve(Customer("c_" + name));
    }

    TM_OrderTarget* head = nullptr;
    QueueTarget* q1 = nullptr;
    QueueTarget* q2 = nullptr;
};

// A depth is the number of links between a spot and the front of its line, with the front itself
// at 0.
TEST_F(QueueTest, InitNumbersTheDepthsBehindTheHead) {
    EXPECT_EQ(head->depth, 0);
    EXPECT_EQ(q1->depth, 1);
    EXPECT_EQ(q2->depth, 2);
}

// The nearest spot is free to win even when a deeper one is taken: with head and q2 held, the gap
// at q1 is offered.
TEST_F(QueueTest, FreePlaceIsTheNearestFreeSpot) {
    struct Case {
        std::vector<std::string> held;
        const char* expected;  // null: none free
    } cases[] = {
        {{}, "head"},
        {{"head"}, "q1"},
        {{"head", "q1"}, "q2"},
        {{"head", "q2"}, "q1"},
        {{"head", "q1", "q2"}, nullptr},
    };
    for (const auto& c : cases) {
        // All cases use the same line, so it is emptied first. The cast is needed because a braced
        // list must have a single element type, and head is of a derived one.
        for (QueueTarget* spot : {static_cast<QueueTarget*>(head), q1, q2}) spot->customer.Reset();
        Hold(c.held);
        QueueTarget* free = head->GetFreeQueueTarget(true);
        const std::string heldText = ::testing::PrintToString(c.held);
        if (c.expected) {
            // A fatal check, because the message on the next line reads the name of the spot
            // found.
            ASSERT_NE(free, nullptr) << heldText;
            EXPECT_EQ(free, ByName(c.expected)) << heldText << " gave " << free->GetGameObject().Name();
        } else {
            EXPECT_EQ(free, nullptr) << heldText;
        }
    }
}

// The head is free here, so only the argument keeps it out of the result.
TEST_F(QueueTest, WithoutSelfTheHeadIsNotOffered) { EXPECT_EQ(head->GetFreeQueueTarget(false), q1); }

TEST_F(QueueTest, AHeldSpotIsReservedAlsoByAVirtualCustomer) {
    EXPECT_FALSE(head->IsReserved());
    // No ordinary customer is set, so the virtual one alone makes the spot count as held.
    head->virtualCustomer.Reset(Customer("stayer"));
    EXPECT_TRUE(head->IsReserved());
    EXPECT_EQ(head->GetFreeQueueTarget(true), q1);
}

// Dirt blocks a spot only if the spot can be cleaned; both flags have to be set.
TEST_F(QueueTest, ADirtyCleanableHeadIsNotFree) {
    head->cleanable = true;
    head->SetDirty(true);
    EXPECT_EQ(head->GetFreeQueueTarget(true), q1);
    // Dirty but not cleanable still takes customers.
    head->cleanable = false;
    EXPECT_EQ(head->GetFreeQueueTarget(true), head);
}

TEST_F(QueueTest, TheRegisterAndTheVariantSwitchAreNeverFreeSpots) {
    // The component excludes just the spot whose object carries it. The search goes on to the
    // spots behind, so the result moves from head to q1 and then, with the switch added, to q2.
    head->GetGameObject().AddComponent<CheckoutRegister>();
    EXPECT_EQ(head->GetFreeQueueTarget(true), q1);
    q1->GetGameObject().AddComponent<OrderTargetVariantSwitch>();
    EXPECT_EQ(head->GetFreeQueueTarget(true), q2);
}

TEST_F(QueueTest, TheLastPlaceIsTheDeepestSpot) {
    EXPECT_EQ(head->GetLastQueueTarget(), q2);
    EXPECT_EQ(q2->GetLastQueueTarget(), q2);  // nothing behind: itself
    // A second branch of the same depth: the later one wins the tie.
    QueueTarget* side = Spot<QueueTarget>("side");
    Behind(q1, side);
    // The new spot needs a recount. Until then its depth is 0, and it could not tie with q2 at 2.
    head->Init();
    EXPECT_EQ(side->depth, 2);
    EXPECT_EQ(head->GetLastQueueTarget(), side);
}

TEST_F(QueueTest, ClearingAHeldPlaceSendsItsCustomerAwayAndFreesIt) {
    TM_Customer* waiting = Customer("waiting");
    q2->Reserve(waiting);
    Frame();
    // A weak reference can tell whether the customer still exists, which the raw pointer can't.
    engine::Weak<TM_Customer> gone(waiting);
    head->ClearQueueTarget(head->GetLastQueueTarget(), nullptr);
    EXPECT_FALSE(q2->IsReserved());
    // No despawn spot anywhere: the forced leave despawns it at once.
    EXPECT_FALSE(gone.IsAlive());
}

// The customer at the head must stay as well: clearing one place does not touch the others in the
// line.
TEST_F(QueueTest, ClearingAFreePlaceOrNoneChangesNothing) {
    TM_Customer* atHead = Customer("atHead");
    head->Reserve(atHead);
    head->ClearQueueTarget(q2, nullptr);
    head->ClearQueueTarget(nullptr, nullptr);
    EXPECT_EQ(head->customer.Get(), atHead);
    EXPECT_FALSE(q2->IsReserved());
}

TEST_F(QueueTest, DisablingAQueueRemovesOnlyThatSpot) {
    QueueTarget* side = Spot<QueueTarget>("side");
    Behind(head, side);
    head->DisableQueueToThisTarget(q1);
    // A fatal check, as the next line reads the first entry.
    ASSERT_EQ(head->queueTargets.size(), 1u);
    EXPECT_EQ(head->queueTargets[0].Get(), side);
    // q1's own line is left as it was, and no longer reached from the head.
    EXPECT_EQ(q1->queueTargets.size(), 1u);
    EXPECT_FALSE(head->QueueContainsTarget(q2));
    head->DisableQueueToThisTarget(nullptr);
    EXPECT_EQ(head->queueTargets.size(), 1u);
}

// The extra place is for the customer itself, so three follower places give a capacity of 4, and
// none still gives 1.
TEST_F(QueueRulesTest, CapacityIsTheFollowerPlacesPlusOne) {
    for (int followers : {0, 1, 3}) {
        QueueTarget* spot = Spot<QueueTarget>("spot" + std::to_string(followers));
        AddFollowerPlaces(spot, followers);
        EXPECT_EQ(spot->Capacity(), followers + 1) << followers;
        EXPECT_EQ(spot->FollowersAllowed(), followers > 0) << followers;
    }
}

// Shows what depends on queueDestination: without counted depths, the search has no notion of
// nearest, and the order of the links decides.
TEST_F(QueueRulesTest, UncountedDepthsLetTheLastFreeSpotWin) {
    auto* head = Spot<TM_OrderTarget>("head");
    auto* a = Spot<QueueTarget>("a");
    auto* b = Spot<QueueTarget>("b");
    Behind(head, a);
    Behind(head, b);
    head->Reserve(Customer("first"));
    // No queueDestination: depths stay 0, so every free candidate replaces the previous one.
    head->Init();
    EXPECT_EQ(head->GetFreeQueueTarget(true), b);
}

TEST_F(QueueRulesTest, ASpotReachedTwiceKeepsTheShorterDepth) {
    // head <- a <- b and head <- b: b is one step from the head either way round.
    for (bool directFirst : {false, true}) {
        auto* head = Spot<TM_OrderTarget>("head");
        auto* a = Spot<QueueTarget>("a");
        auto* b = Spot<QueueTarget>("b");
        auto* c = Spot<QueueTarget>("c");
        // The direct link is added before or after the one through a, so the result can't depend
        // on which path is walked first.
        if (directFirst) Behind(head, b);
        Behind(head, a);
        Behind(a, b);
        if (!directFirst) Behind(head, b);
        Behind(b, c);
        head->queueDestination = true;
        head->Init();
        EXPECT_EQ(a->depth, 1) << directFirst;
        // By way of a, b would be at 2; the direct link makes it 1. The spot behind follows the
        // shorter path, so c is at 2 and not at 3.
        EXPECT_EQ(b->depth, 1) << directFirst;
        EXPECT_EQ(c->depth, 2) << directFirst;
        EXPECT_TRUE(head->QueueContainsTarget(c));
        // Containment is checked from front to back only: a is behind the head, not the other way
        // round.
        EXPECT_FALSE(a->QueueContainsTarget(head));
    }
}

// The register's line as the café lays it out: the register heads two counters, each of
// which heads a queue spot of its own, and all three count their queues at set-up.
class CheckoutTreeTest : public tmtest::ModelFixture {
protected:
    // Builds the tree under names ending in tag and counts it in the order given ("r": the
    // register, "1" and "2": the counters).
    void Build(const std::string& tag, const std::string& countOrder) {
        // The tag keeps names apart when a test builds several trees in the same world. Each call
        // overwrites the fixture's pointers, so they refer to the latest tree.
        reg = Spot<TM_OrderTarget>("register" + tag);
        reg->GetGameObject().AddComponent<CheckoutRegister>();
        reg->queueDestination = true;
        for (int i = 0; i < 2; ++i) {
            counters[i] = Spot<TM_OrderTarget>("counter" + std::to_string(i + 1) + tag);
            queues[i] = Spot<QueueTarget>("queue" + std::to_string(i + 1) + tag);
            counters[i]->queueDestination = true;
            Behind(reg, counters[i]);
            Behind(counters[i], queues[i]);
        }
        // Counting waits until all links exist. The characters '1' and '2' become the indexes 0
        // and 1; anything else apart from 'r' would read outside the array.
        for (char which : countOrder) (which == 'r' ? reg : counters[which - '1'])->Init();
    }
    TM_OrderTarget* reg = nullptr;
    TM_OrderTarget* counters[2] = {};
    QueueTarget* queues[2] = {};
};

TEST_F(CheckoutTreeTest, DepthsAndSpotsDoNotDependOnWhoCountsFirst) {
    // A counter that counts alone would start its line at 0. The register has to bring that line
    // to 1 and 2 whether it counts first, last or in between.
    for (const std::string order : {"r12", "12r", "1r2", "21r"}) {
        SCOPED_TRACE(order);
        Build("_" + order, order);
        EXPECT_EQ(reg->depth, 0);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(counters[i]->depth, 1) << i;
            EXPECT_EQ(queues[i]->depth, 2) << i;
        }
        // A guest coming to pay takes the free counter, not the queue of the busy one.
        counters[0]->Reserve(Customer("paying" + order));
        // The free counter is at depth 1 and the queue behind the busy counter at 2, so the
        // counter wins. The register is free too, but its component keeps it from being offered.
        EXPECT_EQ(reg->GetFreeQueueTarget(true), counters[1]);
        // The counter's own guest waiting behind it is nearer the front once it is free.
        queues[0]->Reserve(Customer("queued" + order));
        counters[0]->customer.Reset();
        QueueTarget* waitingSpot = nullptr;
        EXPECT_EQ(counters[0]->GetCustomerFromQueue(counters[0], waitingSpot), queues[0]->customer.Get());
        EXPECT_EQ(waitingSpot, queues[0]);
        // The free counter is at 1 and the waiting guest at 2, so moving the guest there brings it
        // forward. Compare depths this way before moving anyone.
        EXPECT_LT(counters[0]->GetFreeQueueTarget(true)->depth, waitingSpot->depth);
    }
}

// Depths are stored in the spots, so cutting a link does not renumber them by itself. The recount
// turns 1 and 2 into 0 and 1 for the line that was cut off.
TEST_F(CheckoutTreeTest, ALineCutFromTheRegisterCountsFromItsCounterAgain) {
    Build("", "r12");
    reg->DisableQueueToThisTarget(counters[1]);
    EXPECT_FALSE(reg->QueueContainsTarget(queues[1]));
    counters[1]->IncrementQueueDepth();
    EXPECT_EQ(counters[1]->depth, 0);
    EXPECT_EQ(queues[1]->depth, 1);
    EXPECT_EQ(queues[0]->depth, 2);  // the other line is untouched
}

// head <- q1 <- q2 with customers of given group sizes and keys: who does the caller take?
TEST_F(QueueTest, CallingFromTheQueueTakesTheNearestCustomerTheCallerCanSeat) {
    Item* cake = Make<Item>("cake");
    Item* tea = Make<Item>("tea");
    struct Waiting {
        const char* spot;
        int followers;
        Item* key;
    };
    struct Case {
        const char* name;
        // A caller's capacity is this number plus one, and a group's size is its followers plus
        // one. Two followers make a group of 3, which does not fit one follower place (capacity 2)
        // but fits two (capacity 3).
        int callerFollowerPlaces;
        Item* callerKey;
        std::vector<Waiting> waiting;
        const char* expectedSpot;  // null: nobody
    } cases[] = {
        {"a lone customer comes to any target", 0, nullptr, {{"q1", 0, nullptr}}, "q1"},
        {"the nearest comes first", 0, nullptr, {{"q1", 0, nullptr}, {"q2", 0, nullptr}}, "q1"},
        {"a group of three does not fit capacity 2", 1, nullptr, {{"q1", 2, nullptr}}, nullptr},
        {"a group of three is passed over for a pair behind it", 1, nullptr, {{"q1", 2, nullptr}, {"q2", 1, nullptr}}, "q2"},
        {"a group of three fits capacity 3", 2, nullptr, {{"q1", 2, nullptr}}, "q1"},
        {"a single seat ignores the group size", 0, nullptr, {{"q1", 2, nullptr}}, "q1"},
        {"a keyed target takes the same key only", 0, cake, {{"q1", 0, tea}, {"q2", 0, cake}}, "q2"},
        {"a keyed target leaves keyless customers queued", 0, cake, {{"q1", 0, nullptr}}, nullptr},
        {"a keyless target takes any key", 0, nullptr, {{"q1", 0, tea}}, "q1"},
        {"nobody waits", 0, nullptr, {}, nullptr},
    };
    for (const auto& c : cases) {
        // A fresh caller with its own follower places, heading the same line.
        auto* caller = Spot<TM_OrderTarget>(std::string("caller_") + c.name);
        // A caller without follower places does not check the group size at all, so a group of
        // three is accepted at a single seat.
        AddFollowerPlaces(caller, c.callerFollowerPlaces);
        // A caller with a key takes only customers with that same key and passes over the rest,
        // even if they are nearer. A caller without one takes anybody.
        caller->key.Reset(c.callerKey);
        Behind(caller, q1);
        // The line is shared by all cases, so customers left from the previous one have to go
        // first.
        for (QueueTarget* spot : {q1, q2}) spot->customer.Reset();
        for (const Waiting& w : c.waiting) {
            TM_Customer* who = Customer(std::string("w_") + w.spot);
            for (int i = 0; i < w.followers; ++i) who->followers.emplace_back(Make<Follower>("f"));
            who->key.Reset(w.key);
            ByName(w.spot)->Reserve(who);
        }
        QueueTarget* where = nullptr;
        TM_Customer* found = caller->GetCustomerFromQueue(caller, where);
        if (c.expectedSpot) {
            ASSERT_NE(found, nullptr) << c.name;
            EXPECT_EQ(where, ByName(c.expectedSpot)) << c.name;
            EXPECT_EQ(found, ByName(c.expectedSpot)->customer.Get()) << c.name;
        } else {
            EXPECT_EQ(found, nullptr) << c.name;
        }
    }
}

TEST_F(QueueTest, ACustomerOnAnOrderTargetIsNotCalledFromTheQueue) {
    // Only plain queue spots hold waiting customers; one already at a target stays there.
    auto* other = Spot<TM_OrderTarget>("other");
    // Within reach of the search and occupied, but by type an order target, so its customer is not
    // regarded as waiting. The one at the head is not called either.
    Behind(q1, other);
    other->Reserve(Customer("seated"));
    head->Reserve(Customer("served"));
    QueueTarget* where = nullptr;
    EXPECT_EQ(head->GetCustomerFromQueue(head, where), nullptr);
}

// The key decides whether the order becomes active and what the spot asks for. Losing patience
// does not depend on it.
TEST_F(QueueTest, AKeyedWaitingCustomerActivatesItsOrderAndOffersItsKey) {
    Item* key = Make<Item>("ticket");
    struct Case {
        bool keyed;
        bool activated;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        TM_Customer* who = Customer(c.keyed ? "keyed" : "plain");
        if (c.keyed) who->key.Reset(key);
        TM_Order order(*world, nullptr);
        who->order = &order;
        q1->Reserve(who);
        // Switched off first, so that the check below shows Interact switching it on.
        who->AllowSatisfactionDrop(false);
        q1->Interact(who, nullptr);
        // Waiting in line costs patience, keyed or not.
        EXPECT_TRUE(who->satisfactionDropAllowed) << c.keyed;
        EXPECT_EQ(order.Active(), c.activated) << c.keyed;
        EXPECT_EQ(q1->GetOrderItems(), c.keyed ? std::vector<Item*>{key} : std::vector<Item*>{}) << c.keyed;
        // The order is local to this pass and about to be destroyed, while the customer lives on
        // and must not keep a pointer to it.
        who->order = nullptr;
    }
    q1->customer.Reset();
    EXPECT_TRUE(q1->GetOrderItems().empty());
}

// head <- a <- b <- a: the scene data loops back. Every search still ends and the loop is
// reported once per spot where it closes.
class QueueCycleTest : public tmtest::ModelFixture {
protected:
    // Only links the spots. Counting is left to each test, since some add further links or set
    // queueDestination first.
    void SetUp() override {
        ModelFixture::SetUp();
        head = Spot<TM_OrderTarget>("head");
        a = Spot<QueueTarget>("a");
        b = Spot<QueueTarget>("b");
        Behind(head, a);
        Behind(a, b);
        Behind(b, a);
    }
    // Recognises reports by part of their text, so rewording that error message makes these counts
    // drop to 0.
    size_t CycleReports() const {
        size_t n = 0;
        for (const auto& entry : logs.Entries())
            n += entry.level == engine::LogLevel::Error && entry.message.find("form a cycle") != std::string::npos;
        return n;
    }
    // Entries add up over a test, which lets one count at the end cover several searches.
    engine::LogCapture logs;
    TM_OrderTarget* head = nullptr;
    QueueTarget* a = nullptr;
    QueueTarget* b = nullptr;
};

// b leads back to a, but a spot already passed on the way is not entered again: a stays at 1
// instead of becoming 3.
TEST_F(QueueCycleTest, DepthsAreCountedOnceAroundTheLoop) {
    head->queueDestination = true;
    head->Init();
    EXPECT_EQ(head->depth, 0);
    EXPECT_EQ(a->depth, 1);
    EXPECT_EQ(b->depth, 2);
    EXPECT_EQ(CycleReports(), 1u);
}

TEST_F(QueueCycleTest, EverySearchEndsWithTheSpotsItCanReach) {
    head->queueDestination = true;
    head->Init();
    head->Reserve(Customer("front"));
    a->Reserve(Customer("middle"));
    EXPECT_EQ(head->GetFreeQueueTarget(true), b);
    EXPECT_EQ(head->GetLastQueueTarget(), b);
    EXPECT_TRUE(head->QueueContainsTarget(b));
    EXPECT_FALSE(head->QueueContainsTarget(Spot<QueueTarget>("elsewhere")));
    QueueTarget* where = nullptr;
    EXPECT_EQ(head->GetCustomerFromQueue(head, where), a->customer.Get());
    b->Reserve(Customer("back"));
    // With every spot held, nothing ends the search early, so it has to go all the way round and
    // still stop.
    EXPECT_EQ(head->GetFreeQueueTarget(true), nullptr);
    // Reported once for the spot where the loop closes, however often it is searched.
    EXPECT_EQ(CycleReports(), 1u);
}

TEST_F(QueueCycleTest, ALoopBackToTheHeadKeepsTheHeadAtTheFront) {
    // A second way back, this time to the front. The head must stay at 0, although following the
    // link from b would make it 3.
    Behind(b, head);
    head->queueDestination = true;
    head->Init();
    EXPECT_EQ(head->depth, 0);
    EXPECT_EQ(a->depth, 1);
    EXPECT_EQ(b->depth, 2);
    head->Reserve(Customer("front"));
    a->Reserve(Customer("middle"));
    b->Reserve(Customer("back"));
    EXPECT_EQ(head->GetFreeQueueTarget(true), nullptr);
    EXPECT_EQ(head->GetLastQueueTarget(), b);
    // Two links close a loop now, from b to a and from b to head. The test requires at least one
    // report and leaves the exact number open.
    EXPECT_GE(CycleReports(), 1u);
}

// The shortest possible loop. The spot is its own last place, its depth stays 0 although it is its
// own successor, and several searches together give one report.
TEST_F(QueueCycleTest, ASpotListingItselfIsALoopToo) {
    auto* lone = Spot<QueueTarget>("lone");
    Behind(lone, lone);
    lone->Reserve(Customer("only"));
    EXPECT_EQ(lone->GetFreeQueueTarget(true), nullptr);
    EXPECT_EQ(lone->GetLastQueueTarget(), lone);
    lone->IncrementQueueDepth();
    EXPECT_EQ(lone->depth, 0);
    EXPECT_EQ(CycleReports(), 1u);
}

TEST_F(QueueRulesTest, FollowerPlacesAreListedInComponentOrderAndFollowersIdleThere) {
    auto* spot = Spot<QueueTarget>("bench");
    AddFollowerPlaces(spot, 2);
    const std::vector<FollowerTarget*> places = spot->GetFollowerTargets();
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places, spot->GetGameObject().GetComponents<FollowerTarget>());
    EXPECT_TRUE(Spot<QueueTarget>("bare")->GetFollowerTargets().empty());
    // The qualified name calls the base version directly, bypassing any override. The base offers
    // no items.
    EXPECT_TRUE(spot->CustomerTarget::GetOrderItems().empty());
}

}  // namespace
