// The special customer whose every order must be served: success limits of its script event,
// its sequence ordered again, and the end at its first lost order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectiveBusFixture.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveServeOrderBeforeTimeout.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/shell/TimelineEventORDER.h"

using namespace TimeManagement;

namespace {

// Sends customers past an objective that watches one name and checks what a served or lost order
// does to the customer's event limit, its list of orders and the objective itself. Watch opens the
// objective first; Visitor then makes a customer with an event and its orders, and the tests end
// those orders with CompleteOrder. Where a customer has several orders, the test moves it on by
// hand, taking the next one from GetNextOrder and making it current.
class ServeOrderBeforeTimeoutTest : public tmtest::ObjectiveBusFixture {
protected:
    SideObjectiveServeOrderBeforeTimeout* Watch(const std::string& name) {
        auto* objective = Make<SideObjectiveServeOrderBeforeTimeout>("serve " + name);
        objective->targetCustomerName = name;
        return Open(objective);
    }
    // A customer sent by its own script event, with one order per list of items.
    TM_Customer* Visitor(const std::string& name, const std::vector<std::vector<std::string>>& orders) {
        TM_Customer* customer = Guest(name);
        // Limit reads this event without a null check, so a customer passed to it needs one.
        GiveEvent(customer);
        for (const auto& items : orders) {
            TM_Order* order = GiveOrder(customer);
            for (const auto& item : items) order->AddItem(Make<Item>(item));
        }
        return customer;
    }
    // 0 means the objective left the event alone. In these tests a counted customer reaches the
    // number of its served orders, or -1 once one is lost.
    static int Limit(const TM_Customer* customer) { return customer->orderEvent.Get()->SuccessLimit(); }
    static std::vector<std::string> Items(const TM_Order& order) {
        std::vector<std::string> names;
        // An empty reference becomes "?", so it fails the comparison visibly instead of crashing.
        for (const auto& item : order.itemsLeft) names.push_back(item.Get() ? item.Get()->GetGameObject().Name() : "?");
        return names;
    }
};

TEST_F(ServeOrderBeforeTimeoutTest, AWatchedCustomerIsTheNameItselfOrANumberedCopyOfItAsPlainText) {
    struct Case {
        const char* watched;
        const char* customer;
        bool counted;
    };
    // The name must match whole or be followed by a dash and a number, with other text allowed in
    // front: "Old Anna-1" counts, "Annabel" and "Anna 2" do not. Case matters, the dot in "A.na"
    // stands only for itself, and an empty name matches anyone.
    const Case cases[] = {
        {"Anna", "Anna", true},         {"Anna", "Anna-2", true},     {"Anna", "Old Anna-1", true},
        {"Anna", "Annabel", false},     {"Anna", "anna-2", false},    {"Anna", "Anna 2", false},
        {"A.na", "Abna-1", false},      {"A.na", "A.na-1", true},     {"Lu(ke", "Lu(ke-3", true},
        {"", "Anybody", true},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.watched) + " / " + c.customer;
        completions.clear();
        SideObjectiveServeOrderBeforeTimeout* objective = Watch(c.watched);
        // The served order has to come first: it leaves the objective open, while a counted loss
        // ends it.
        TM_Customer* served = Visitor(c.customer, {{"coffee"}});
        served->order->CompleteOrder(true);
        EXPECT_EQ(Limit(served), c.counted ? 1 : 0) << what;
        EXPECT_FALSE(objective->IsComplete()) << what;

        TM_Customer* lost = Visitor(c.customer, {{"tea"}});
        lost->order->CompleteOrder(false);
        EXPECT_EQ(Limit(lost), c.counted ? -1 : 0) << what;
        // Taken back means the order is open again, although CompleteOrder has just been called on
        // it.
        EXPECT_EQ(lost->order->Complete(), !c.counted) << what << ": a counted lost order is taken back";
        EXPECT_EQ(objective->IsComplete(), c.counted) << what;
        // An ignored loss leaves the flag up, so the end of the script still brings success.
        EXPECT_EQ(objective->succeedAtTimelineEnd, !c.counted) << what;
        EndOfScript(*objective);
        EXPECT_EQ(EndsOf(objective), std::vector<bool>{!c.counted}) << what;
    }
}

TEST_F(ServeOrderBeforeTimeoutTest, AServedSequenceIsOrderedAgainAsFreshOrdersOfTheSameItems) {
    Watch("Anna");
    TM_Customer* anna = Visitor("Anna", {{"coffee"}, {"cake", "tea"}});
    TM_Order* first = anna->order;
    first->CompleteOrder(true);
    // The sequence is repeated only once its last order is served, so the list has not grown yet.
    EXPECT_EQ(anna->orders.size(), 2u) << "an order is still to come";

    TM_Order* second = anna->GetNextOrder();
    anna->order = second;
    second->CompleteOrder(true);
    // Two played orders plus two fresh ones: index 2 repeats the coffee, index 3 the cake and tea.
    // Asserted because index 3 is read below.
    ASSERT_EQ(anna->orders.size(), 4u);
    EXPECT_EQ(Limit(anna), 2);
    TM_Order* again = anna->GetNextOrder();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
    EXPECT_FALSE(again->Complete());
    EXPECT_EQ(again->customer.Get(), anna);
    // The copy starts with its items still to be served, whatever became of the first order's.
    EXPECT_EQ(Items(*again), std::vector<std::string>{"coffee"});
    EXPECT_EQ(Items(*anna->orders[3]), (std::vector<std::string>{"cake", "tea"}));
    EXPECT_TRUE(first->Complete() && second->Complete()) << "the played orders stay as they were";

    TM_Customer* single = Visitor("Anna-2", {{"juice"}});
    single->order->CompleteOrder(true);
    EXPECT_EQ(single->orders.size(), 1u) << "one order is no sequence";
}

TEST_F(ServeOrderBeforeTimeoutTest, AfterItsFirstLostOrderTheObjectiveLeavesLaterOrdersAlone) {
    SideObjectiveServeOrderBeforeTimeout* objective = Watch("Anna");
    Visitor("Anna", {{"coffee"}})->order->CompleteOrder(false);
    ASSERT_EQ(EndsOf(objective), std::vector<bool>{false});

    // Its name would count, but the objective has already ended: the loss stays complete, the
    // limit stays 0 and nothing is taken back.
    TM_Customer* later = Visitor("Anna-2", {{"tea"}, {"cake"}});
    later->order->CompleteOrder(false);
    EXPECT_EQ(Limit(later), 0);
    EXPECT_TRUE(later->order->Complete());
    later->order = later->GetNextOrder();
    later->order->CompleteOrder(true);
    EXPECT_EQ(Limit(later), 0);
    // The last order was served, yet the list stays at 2 instead of growing to 4, since nobody
    // orders the sequence again.
    EXPECT_EQ(later->orders.size(), 2u);
    EndOfScript(*objective);
    EXPECT_EQ(EndsOf(objective), std::vector<bool>{false});
}

TEST_F(ServeOrderBeforeTimeoutTest, ALostOrderTakenBackIsNotLostASecondTimeWhenItsCustomerLeaves) {
    Watch("Anna");
    std::vector<std::pair<TM_Order*, bool>> ends;
    // Records each end that the bus announces, so a second loss of the same order would show up as
    // a second entry.
    bus->OrderComplete.Add([&](TM_Order* order, bool success) { ends.emplace_back(order, success); });
    TM_Customer* anna = Visitor("Anna", {{"coffee"}});
    TM_Order* order = anna->order;
    order->CompleteOrder(false);
    ASSERT_FALSE(order->Complete());
    // The customer's leave ends an order it still finds open.
    anna->InstantLeave();
    // One loss only, and the limit is still the -1 set by it, although the order was open when the
    // customer left.
    EXPECT_EQ(ends, (std::vector<std::pair<TM_Order*, bool>>{{order, false}}));
    EXPECT_EQ(Limit(anna), -1);
}

}  // namespace
