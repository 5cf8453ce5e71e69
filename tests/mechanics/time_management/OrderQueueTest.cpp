// Orders that later rows add to a customer, when the script releases them, renewal and the
// factory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrderScriptFixture.h"
#include "mechanics/time_management/shell/TM_Timeline.h"
#include "mechanics/time_management/shell/TimelineEventORDER.h"

using namespace TimeManagement;
using ordertest::Row;
using Queue = TimelineEventORDER::ItemQueue;

namespace {

// Checks how ORDER rows sharing a # id become one customer's sequence of orders, and when the
// later ones are released. The first row of an id holds the whole sequence and the indexes that
// must wait; reaching or skipping a queued row records its index in the timeline's
// CustomerQueuedOrderPlayed. Other tests count successes against the renewal limit and drive a
// factory order by hand. Except for the single frame in the factory test, the scripts are built
// but not run: the tests call TryPlaying, Skip, Success and OnUpdate themselves, so the sequence
// of steps is theirs.
class OrderQueueTest : public ordertest::OrderScriptFixture {
protected:
    void SetUp() override {
        OrderScriptFixture::SetUp();
        AddPrefab("guest");
    }
    // Keeps script order but leaves out other events, including those of rows with an empty event
    // cell. An index into the result counts ORDER events and is not a row number.
    std::vector<TimelineEventORDER*> OrdersOf(Root::ROOT_Timeline* story) {
        std::vector<TimelineEventORDER*> out;
        for (const auto& event : story->events)
            if (auto* order = dynamic_cast<TimelineEventORDER*>(event.Get())) out.push_back(order);
        return out;
    }
    int Released(const std::string& id) const {
        const auto it = timeline->CustomerQueuedOrderPlayed.find(id);
        // -100 stands for an id with no entry, which keeps "nothing released yet" apart from a
        // released index. Using find means that asking adds no entry.
        return it == timeline->CustomerQueuedOrderPlayed.end() ? -100 : it->second;
    }
};

TEST_F(OrderQueueTest, LaterRowsOfTheSameCustomerAreItsQueuedOrders) {
    Root::ROOT_Timeline* story = Build({{"ORDER", "#c1 guest", "TABLE", "a"},
                                        {"ORDER", "#c2 guest", "TABLE", "x"},
                                        {"ORDER", "#c1", "CLOTHES", "b"},
                                        {"ORDER", "#c2", "", "y"},
                                        {"ORDER", "#c1", "", "c d"}});
    const std::vector<TimelineEventORDER*> orders = OrdersOf(story);
    ASSERT_EQ(orders.size(), 5u);
    EXPECT_EQ(orders[0]->GetOrderSequence(), (std::vector<Queue>{{"a"}, {"b"}, {"c", "d"}}));
    // The indexes are positions in the sequence. Order 0 belongs to the first row and does not
    // wait; b at 1 and "c d" at 2 do.
    EXPECT_EQ(*orders[0]->customerQueuedOrdersIndexes, (std::vector<int>{1, 2}));
    // The last #c1 row has an empty place cell and adds no place, so three orders come with two
    // places.
    EXPECT_EQ(orders[0]->placeArray, (std::vector<std::string>{"TABLE", "CLOTHES"}));
    EXPECT_EQ(orders[1]->GetOrderSequence(), (std::vector<Queue>{{"x"}, {"y"}}));
    EXPECT_EQ(*orders[1]->customerQueuedOrdersIndexes, (std::vector<int>{1}));
    for (size_t i : {2u, 3u, 4u}) EXPECT_TRUE(orders[i]->IsQueuedOrder());
    EXPECT_FALSE(orders[0]->IsQueuedOrder());
}

TEST_F(OrderQueueTest, ReachingAQueuedRowReleasesItsOrderIndexAndSignals) {
    Root::ROOT_Timeline* story = Build({{"ORDER", "#c1 guest", "TABLE", "a"},
                                        {"ORDER", "#c2 guest", "TABLE", "x"},
                                        {"ORDER", "#c1", "", "b"},
                                        {"ORDER", "#c2", "", "y"},
                                        {"ORDER", "#c1", "", "c"}});
    int signals = 0;
    story->onQueuedEventPlayed.Add([&signals] { ++signals; });
    const std::vector<TimelineEventORDER*> orders = OrdersOf(story);
    ASSERT_EQ(orders.size(), 5u);
    EXPECT_EQ(Released("#c1"), -100);
    // The queued rows are reached by hand, so each release can be checked separately.
    orders[2]->TryPlaying();
    EXPECT_TRUE(orders[2]->Finished);
    EXPECT_EQ(Released("#c1"), 1);
    EXPECT_EQ(signals, 1);
    orders[3]->TryPlaying();
    // Each id has its own count: the first queued row of #c2 releases 1, although #c1 has already
    // had a release.
    EXPECT_EQ(Released("#c2"), 1);
    orders[4]->TryPlaying();
    EXPECT_EQ(Released("#c1"), 2);
    // The signal belongs to the script and not to a customer, so the rows of both ids add up to
    // three.
    EXPECT_EQ(signals, 3);
}

TEST_F(OrderQueueTest, ASkippedQueuedRowStillReleasesItsOrder) {
    Root::ROOT_Timeline* story = Build({{"ORDER", "#c1 guest", "TABLE", "a"}, {"ORDER", "#c1", "", "b"}});
    const std::vector<TimelineEventORDER*> orders = OrdersOf(story);
    ASSERT_EQ(orders.size(), 2u);
    // Skipping has to release the order too, or the customer would go on waiting for b.
    orders[1]->Skip();
    EXPECT_TRUE(orders[1]->Finished);
    EXPECT_EQ(Released("#c1"), 1);
}

TEST_F(OrderQueueTest, OrdersAddedByEmptyRowsWaitOnlyWhenAQueuedRowCanReleaseThem) {
    Root::ROOT_Timeline* withId = Build({{"ORDER", "#c1 guest", "TABLE", "a"}, {"", "", "", "b"}, {"ORDER", "#c1", "", "c"}});
    // The row with the empty event cell puts b at index 1 and the later #c1 row puts c at index 2.
    // Both wait.
    EXPECT_EQ(*OrdersOf(withId)[0]->customerQueuedOrdersIndexes, (std::vector<int>{1, 2}));
    // Without a timeline id nothing could ever release the added order: it is played in turn.
    Root::ROOT_Timeline* withoutId = Build({{"ORDER", "guest", "TABLE", "a"}, {"", "", "", "b"}});
    TimelineEventORDER* order = OrdersOf(withoutId)[0];
    EXPECT_EQ(order->GetOrderSequence(), (std::vector<Queue>{{"a"}, {"b"}}));
    EXPECT_TRUE(order->customerQueuedOrdersIndexes->empty());
}

TEST_F(OrderQueueTest, RenewedOrdersFollowTheSequenceAndStopAtTheLimit) {
    Root::ROOT_Timeline* story = Build({{"ORDER", "guest", "TABLE(rnw=2)", "tea & cake"}});
    TimelineEventORDER* order = OrdersOf(story)[0];
    // Entry n describes the event after n successes: the item groups to order next, and whether it
    // may still renew.
    const std::vector<std::pair<Queue, bool>> afterEachSuccess = {
        {{"tea"}, true},    // before any success
        {{"cake"}, true},   // one success: renews once more
        {{"cake"}, false},  // two: the limit is reached; beyond the sequence the last entry stays
        {{"cake"}, false},
    };
    for (size_t successes = 0; successes < afterEachSuccess.size(); ++successes) {
        SCOPED_TRACE(successes);
        EXPECT_EQ(order->GetOrderFromSequence(), afterEachSuccess[successes].first);
        EXPECT_EQ(order->Renewable(), afterEachSuccess[successes].second);
        // Counted after the checks, so the first round sees the untouched event. The last round
        // shows that a success past the limit changes neither answer.
        order->Success();
    }
}

TEST_F(OrderQueueTest, TheSuccessLimitMovesBothWays) {
    Root::ROOT_Timeline* story = Build({{"ORDER", "guest", "TABLE(rnw=1)", "tea"}});
    TimelineEventORDER* order = OrdersOf(story)[0];
    // rnw=1 raised by one gives a limit of 2, so the first success still leaves a renewal. Lowered
    // to 1 again, the limit is passed by the second success.
    order->IncreaseSuccessLimit();
    EXPECT_EQ(order->SuccessLimit(), 2);
    EXPECT_TRUE(Reported("Increase"));
    order->Success();
    EXPECT_TRUE(order->Renewable());
    order->DecreaseSuccessLimit();
    EXPECT_EQ(order->SuccessLimit(), 1);
    order->Success();
    EXPECT_FALSE(order->Renewable());
}

TEST_F(OrderQueueTest, NothingRenewsOnceTheScriptHasPlayedAllItsEvents) {
    Root::ROOT_Timeline* story = Build({{"ORDER", "guest", "TABLE(rnw, fac=4)", "tea"}});
    TimelineEventORDER* order = OrdersOf(story)[0];
    // No success has been counted yet, so only the state of the script can change the answers
    // below.
    EXPECT_TRUE(order->Renewable());
    EXPECT_TRUE(order->IsFactory());
    story->AllEventsFinished = true;
    EXPECT_FALSE(order->Renewable());
    EXPECT_FALSE(order->IsFactory());
    // With no timeline at all the order counts as not renewable, the same as after the script's
    // end.
    launcher->timeline = nullptr;
    EXPECT_FALSE(order->Renewable());
}

// Counts the plays the factory asks for.
class CountingOrder : public TimelineEventORDER {
public:
    int plays = 0;
    void Play() override {
        // Counts first and then runs the real Play, so the event's state moves on as it would in a
        // script.
        ++plays;
        TimelineEventORDER::Play();
    }
};

TEST_F(OrderQueueTest, AFactoryPlaysAgainOnlyWhileItsCustomerIsGoneAndTheScriptRuns) {
    // The script needs no ORDER row. It is there to provide the timeline whose AllEventsFinished
    // each case sets.
    Build({{"TEXT"}});
    // The factory counts frame time down; one frame gives the world a frame time.
    Frames(1);
    struct Case {
        std::string place;
        bool started;
        bool scriptDone;
        bool playsAgain;
    };
    // The first case is the one that plays again. Each of the others changes one condition: no
    // factory, not started, script done, or a factory time of zero.
    for (const Case& c : {Case{"TABLE(fac=3)", true, false, true}, Case{"TABLE", true, false, false},
                          Case{"TABLE(fac=3)", false, false, false}, Case{"TABLE(fac=3)", true, true, false},
                          Case{"TABLE(fac=0)", true, false, false}}) {
        SCOPED_TRACE(c.place);
        launcher->timeline->AllEventsFinished = c.scriptDone;
        // Made and initialised by hand, because a script row would not build the counting type. It
        // gets no customer, which is the state in which a factory may play again.
        auto* order = stage->AddComponent<CountingOrder>();
        order->Init("guest", c.place, {}, {"tea"}, "", "");
        order->Started = c.started;
        for (int i = 0; i < 3; ++i) order->OnUpdate();
        // Only whether it played counts here; the number of plays within the three updates is left
        // open.
        EXPECT_EQ(order->plays > 0, c.playsAgain);
    }
}

}  // namespace
