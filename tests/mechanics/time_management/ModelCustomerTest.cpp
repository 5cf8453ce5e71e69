/*
 * Checks how customers find a place, act, consume, pay and leave. GoToOrderPoint links a customer
 * and a place in both directions; with the order target taken, the customer falls back to the
 * queue spot behind it, and with that taken too, its holder is sent away. Other tests cover what
 * the customer derives from its state, such as its current action and its consume animations, and
 * how it deals with the order manager, the timeline and the bubble speaker. The fixture's shell
 * records the events and lists that the tests compare. Customers may be destroyed during a call,
 * so tests watch them through weak references taken beforehand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "engine/core/Log.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_StoryCustomer.h"
#include "story/ROOT_Timeline.h"
#include "story/BubbleSpeaker.h"

using namespace TimeManagement;

namespace {

class CustomerTest : public tmtest::ModelFixture {
protected:
    void TearDown() override {
        // The world's teardown destroys the registry before the customers that ask the shell for it.
        shell.registry = nullptr;
        shell.timeline = nullptr;
        // The base teardown comes last, after both pointers are cleared.
        ModelFixture::TearDown();
    }
};

// An order target with one queue spot behind it.
class GoToOrderPointTest : public tmtest::ModelFixture {
protected:
    void SetUp() override {
        // The base setup comes first, since the spots are created in the world it provides.
        ModelFixture::SetUp();
        target = Spot<TM_OrderTarget>("counter");
        line = Spot<QueueTarget>("line");
        Behind(target, line);
        target->queueDestination = true;
        // The queue spot and the queue flag are in place before the target is initialized.
        target->Init();
    }
    TM_Customer* Arriving(const std::string& name) {
        TM_Customer* c = Customer(name);
        c->Init(3);
        return c;
    }

    TM_OrderTarget* target = nullptr;
    QueueTarget* line = nullptr;
};

TEST_F(GoToOrderPointTest, AFreeTargetIsReservedAndBecomesTheOrderTarget) {
    TM_Customer* c = Arriving("c");
    c->GoToOrderPoint(target);
    EXPECT_EQ(target->customer.Get(), c);
    // Both directions are checked: the place knows its customer and the customer knows its place.
    // Code that frees a place has to keep the two in step.
    EXPECT_EQ(c->currentTarget.Get(), target);
    EXPECT_EQ(c->OrderTarget(), target);
    EXPECT_FALSE(line->IsReserved());
}

TEST_F(GoToOrderPointTest, ATakenTargetSendsTheCustomerToAQueueSpot) {
    TM_Customer* first = Arriving("first");
    TM_Customer* second = Arriving("second");
    first->GoToOrderPoint(target);
    second->GoToOrderPoint(target);
    EXPECT_EQ(line->customer.Get(), second);
    EXPECT_EQ(second->currentTarget.Get(), line);
    // A plain queue spot has no order target.
    EXPECT_EQ(second->OrderTarget(), nullptr);
    EXPECT_EQ(target->customer.Get(), first);
}

TEST_F(GoToOrderPointTest, WithNoFreePlaceTheLastPlaceIsCleared) {
    TM_Customer* first = Arriving("first");
    TM_Customer* second = Arriving("second");
    TM_Customer* third = Arriving("third");
    first->GoToOrderPoint(target);
    second->GoToOrderPoint(target);
    // The raw pointer must not be followed once the customer is gone, so its end is watched
    // through a weak reference taken before the call.
    engine::Weak<TM_Customer> sentAway(second);
    third->GoToOrderPoint(target);
    EXPECT_FALSE(sentAway.IsAlive());
    EXPECT_EQ(line->customer.Get(), third);
    EXPECT_EQ(third->currentTarget.Get(), line);
    EXPECT_EQ(target->customer.Get(), first);
}

TEST_F(GoToOrderPointTest, SentAgainFromTheLastPlaceItIsTheOneSentAway) {
    TM_Customer* first = Arriving("first");
    TM_Customer* second = Arriving("second");
    first->GoToOrderPoint(target);
    second->GoToOrderPoint(target);
    engine::Weak<TM_Customer> weak(second);
    // The target is held by the first customer and the only queue spot by this one. With no free
    // place the last spot is cleared, and its holder is the very customer that asked, so the spot
    // ends up empty.
    second->GoToOrderPoint(target);
    EXPECT_FALSE(weak.IsAlive());
    EXPECT_FALSE(line->IsReserved());
    EXPECT_EQ(target->customer.Get(), first);
}

TEST_F(GoToOrderPointTest, ItsOwnTargetIsTakenAgainEvenWhenReserved) {
    TM_Customer* c = Arriving("c");
    c->GoToOrderPoint(target);
    // The target is reserved, but by this same customer, so it does not count as taken and the
    // queue spot stays free.
    c->GoToOrderPoint(target);
    EXPECT_EQ(c->currentTarget.Get(), target);
    EXPECT_FALSE(line->IsReserved());
}

TEST_F(GoToOrderPointTest, TheSatisfactionModeDecidesTheActiveList) {
    struct Case {
        TM_OrderTarget::SatisfactionMode mode;
        bool entered;
    } cases[] = {{TM_OrderTarget::SatisfactionMode::Drop, true}, {TM_OrderTarget::SatisfactionMode::Freeze, false}};
    for (const auto& c : cases) {
        shell.active.clear();
        shell.inactive.clear();
        // Frees the target by hand so that the next customer gets it and not the queue spot, which
        // would leave the lists untouched.
        target->customer.Reset();
        target->satisfactionMode = c.mode;
        TM_Customer* customer = Arriving("c" + std::to_string(static_cast<int>(c.mode)));
        customer->GoToOrderPoint(target);
        // Drop puts the customer on the active list and Freeze on the inactive one, never on both.
        EXPECT_EQ(shell.active, c.entered ? std::vector<TM_Customer*>{customer} : std::vector<TM_Customer*>{}) << static_cast<int>(c.mode);
        EXPECT_EQ(shell.inactive, c.entered ? std::vector<TM_Customer*>{} : std::vector<TM_Customer*>{customer}) << static_cast<int>(c.mode);
    }
    // A plain queue spot has no mode: the lists are not touched.
    shell.active.clear();
    shell.inactive.clear();
    // The customer of the last case still holds the target, so this one ends up on the queue spot.
    Arriving("queued")->GoToOrderPoint(target);
    EXPECT_TRUE(shell.active.empty());
    EXPECT_TRUE(shell.inactive.empty());
}

TEST_F(GoToOrderPointTest, GoingToAnotherPlaceDeactivatesTheOrder) {
    TM_Customer* c = Arriving("c");
    c->orders.push_back(std::make_unique<TM_Order>(*world, nullptr));
    // The customer owns its orders through the vector, while order is a plain pointer into it.
    // Both have to be set, and the pointer is valid only as long as the entry lives.
    c->order = c->orders.back().get();
    c->order->Activate();
    c->order->timer = 4;
    c->GoToOrderPoint(target);
    EXPECT_FALSE(c->order->Active());
    // The time already waited is dropped too: 4 goes back to 0.
    EXPECT_EQ(c->order->timer, 0);
}

TEST_F(GoToOrderPointTest, AMissingTargetIsReportedAndTheCustomerLeaves) {
    TM_Customer* c = Arriving("lost");
    c->orders.push_back(std::make_unique<TM_Order>(*world, nullptr));
    c->order = c->orders.back().get();
    // Kept apart because the customer must not be used after it leaves. The order may still be
    // read below only because no frame runs in between.
    TM_Order* order = c->order;
    engine::Weak<TM_Customer> weak(c);
    engine::LogCapture capture;
    c->GoToOrderPoint(nullptr);
    EXPECT_TRUE(capture.Contains("Target for customer: lost is null", engine::LogLevel::Error));
    // Gone at once; its memory (and the order it owns) lasts to the end of the frame.
    EXPECT_FALSE(weak.IsAlive());
    EXPECT_TRUE(order->Complete());
    EXPECT_FALSE(order->Success());
}

TEST_F(CustomerTest, ActionsAndOrdersLeftFollowTheCustomersPlace) {
    TM_Customer* c = Customer("c");
    c->Init(9);
    EXPECT_EQ(c->satisfaction, 5);  // clamped
    struct Case {
        TM_Customer::Action next, current;
    } cases[] = {{TM_Customer::Action::Occupy, TM_Customer::Action::Occupy},
                 {TM_Customer::Action::Think, TM_Customer::Action::Occupy},
                 {TM_Customer::Action::Order, TM_Customer::Action::Think},
                 {TM_Customer::Action::Checkout, TM_Customer::Action::ProceedToCheckout}};
    // nextAction holds what comes next, and the current action is the step before it: with Order
    // next the customer is still thinking. Occupy has no step before it and stands for itself.
    for (const auto& k : cases) {
        c->nextAction = k.next;
        EXPECT_EQ(c->CurrentAction(), k.current) << static_cast<int>(k.next);
    }
    for (int i = 0; i < 3; ++i) c->orders.push_back(std::make_unique<TM_Order>(*world, nullptr));
    c->currentOrderIndex = 1;
    // The order at the current index counts as left: 3 orders with index 1 give 2.
    EXPECT_EQ(c->OrdersLeft(), 2);
    EXPECT_TRUE(c->CanDeleteCustomer());
    // The lower bound is held as well: -2 becomes 0.
    c->SetSatisfaction(-2);
    EXPECT_EQ(c->satisfaction, 0);
}

TEST_F(CustomerTest, ALeavingCustomerIsNoLongerDeletable) {
    auto* target = Spot<TM_OrderTarget>("counter");
    auto* exit = Spot<CustomerTarget>("exit");
    // The exit gives the leaving customer somewhere to walk to, so it outlives the call.
    target->despawnPoint.Reset(exit);
    TM_Customer* c = Customer("c");
    c->Init(3);
    c->GoToOrderPoint(target);
    engine::Weak<TM_Customer> weak(c);
    c->PerformAction(TM_Customer::Action::Leave);
    // Walking to the exit: still there, leaving, and no leftover to delete.
    ASSERT_TRUE(weak.IsAlive());
    EXPECT_TRUE(c->IsLeaving());
    EXPECT_FALSE(c->CanDeleteCustomer());
    // The place is free as soon as the customer sets off, not only when it reaches the exit.
    EXPECT_FALSE(target->IsReserved());
}

TEST_F(CustomerTest, ConsumeAnimationsFollowTheItemsLeft) {
    // Builds an item with an optional consume animation of its own. An empty name makes the item
    // fall back to the animation for its type.
    auto item = [this](const std::string& name, Item::ItemType type, const std::string& own = "") {
        Item* it = Make<Item>(name);
        it->type = type;
        it->consumeAnimation = own;
        return it;
    };
    TM_Customer* c = Customer("c");
    c->GetConsumeAnimations();  // no order: one "eat"
    EXPECT_EQ(c->NextConsumeAnimation(""), "eat");
    c->orders.push_back(std::make_unique<TM_Order>(*world, nullptr));
    c->order = c->orders.back().get();
    c->order->AddItem(item("tea", Item::ItemType::Drink));
    c->order->AddItem(item("paper", Item::ItemType::Text));
    c->order->AddItem(item("cake", Item::ItemType::Food, "nibble"));
    // Collects again now that there is an order. Tea gives "drink", paper gives "read", and the
    // cake's own "nibble" is kept ahead of both.
    c->GetConsumeAnimations();
    // Own animations first, then the target's when it names one, else the normal queue.
    EXPECT_EQ(c->NextConsumeAnimation("sip"), "nibble");
    // The target's animation does not use up an entry: "drink" is still next after "sip".
    EXPECT_EQ(c->NextConsumeAnimation("sip"), "sip");
    EXPECT_EQ(c->NextConsumeAnimation(""), "drink");
    EXPECT_EQ(c->NextConsumeAnimation(""), "read");
    EXPECT_EQ(c->NextConsumeAnimation(""), "eat");  // all used up
}

TEST_F(CustomerTest, PayingMarksTheCustomer) {
    TM_Customer* c = Customer("c");
    EXPECT_FALSE(c->paid);
    c->Pay(false);
    EXPECT_TRUE(c->paid);
}

TEST_F(CustomerTest, PayingRaisesTheEvent) {
    TM_Customer* c = Customer("c");
    c->Pay(false);
    EXPECT_EQ(shell.paid, std::vector<TM_Customer*>{c});
    EXPECT_EQ(shell.scored, std::vector<TM_Customer*>{c});  // its value goes to the score
}

TEST_F(CustomerTest, InitJoinsTheOrderManagersListAndLeavingLeavesIt) {
    auto* registry = Make<TM_OrderManager>("orders");
    // The manager has to be known to the shell before Init, because Init is what enters the
    // customer in its list.
    shell.registry = registry;
    TM_Customer* c = Customer("c");
    c->Init(2);
    EXPECT_TRUE(registry->HasCustomer(c));
    c->PerformAction(TM_Customer::Action::ForcedLeave);
    EXPECT_FALSE(registry->HasCustomer(c));
    // A forced leave reports zero hearts and the customer joins the leaving ones first.
    ASSERT_EQ(shell.hearts.size(), 1u);
    // The customer started with 2, but a forced leave counts as 0 whatever was left.
    EXPECT_EQ(shell.hearts[0].second, 0);
    ASSERT_FALSE(shell.leavingChanges.empty());
    // Only the first change is compared, where true stands for joining the leaving ones. Later
    // changes may follow in the list.
    EXPECT_EQ(shell.leavingChanges.front(), std::make_pair(&c->GetGameObject(), true));
}

TEST_F(CustomerTest, AQueuedOrderWaitsUntilTheScriptReleasesIt) {
    TM_Customer* c = Customer("c");
    c->SetTimelineId("#c1");
    // The index of the current order is what has to be released: with index 1, a release of 0 for
    // the same customer is not enough.
    c->currentOrderIndex = 1;
    EXPECT_FALSE(c->QueuedOrderPlayed());
    shell.released["#c1"] = 0;
    EXPECT_FALSE(c->QueuedOrderPlayed());  // an earlier order
    shell.released["#c2"] = 1;
    EXPECT_FALSE(c->QueuedOrderPlayed());  // someone else's
    c->IsWaitingForQueuedOrder = true;
    c->CheckForQueuedOrder();
    EXPECT_TRUE(c->IsWaitingForQueuedOrder);
    shell.released["#c1"] = 1;
    // The flag is cleared by the check, not by the release itself.
    c->CheckForQueuedOrder();
    EXPECT_FALSE(c->IsWaitingForQueuedOrder);
}

TEST_F(CustomerTest, TheTimelinesQueuedEventsReachAWaitingCustomer) {
    shell.timeline = Make<Root::ROOT_Timeline>("gameplay");
    TM_Customer* c = Customer("c");
    c->SetTimelineId("#c1");
    c->currentOrderIndex = 1;
    c->IsWaitingForQueuedOrder = true;
    // CheckForQueuedOrder is not called here: the event alone must make the customer look at the
    // releases again. It carries no id, so the customer has to compare its own id and order index.
    shell.timeline->onQueuedEventPlayed.Raise();
    EXPECT_TRUE(c->IsWaitingForQueuedOrder);  // not released yet
    shell.released["#c1"] = 1;
    shell.timeline->onQueuedEventPlayed.Raise();
    EXPECT_FALSE(c->IsWaitingForQueuedOrder);
}

TEST_F(CustomerTest, ReservingASpotWithASpeakerMovesTheBubblePointThere) {
    auto* seat = Spot<TM_OrderTarget>("seat");
    seat->GetGameObject().AddComponent<Root::BubbleSpeaker>();
    // The point is a child of the seat, and its transform is what the customer's speaker holds
    // after the reservation.
    engine::GameObject* point = world->CreateObject("BubblePoint", &seat->GetGameObject());
    auto* bare = Spot<QueueTarget>("bare");
    TM_Customer* c = Customer("c");
    auto* speaker = c->GetGameObject().AddComponent<Root::BubbleSpeaker>();
    bare->Reserve(c);  // no speaker: the customer's own point stays
    EXPECT_EQ(speaker->bubblePointTransform.Get(), nullptr);
    seat->Reserve(c);
    EXPECT_EQ(seat->customer.Get(), c);
    EXPECT_EQ(speaker->bubblePointTransform.Get(), &point->GetTransform());
}

TEST_F(CustomerTest, TheGroupGoesWithItsCustomer) {
    TM_Customer* c = Customer("mother");
    auto* child = Make<Follower>("child");
    child->customer.Reset(c);
    // The link is set on both sides, child to customer and customer to child. The group size
    // counts the customer itself, so one follower gives 2.
    c->followers.emplace_back(child);
    EXPECT_EQ(c->GroupSize(), 2);
    engine::Weak<Follower> weakChild(child);
    engine::Weak<TM_Customer> weakMother(c);
    // Only the customer is gone at once. The child is checked after the frame below.
    c->InstantLeave();
    EXPECT_FALSE(weakMother.IsAlive());
    Frame();  // the destruction completes at the end of the frame
    EXPECT_FALSE(weakChild.IsAlive());
}

TEST_F(CustomerTest, AStoryCustomerStartsFullAndStaysWhenSentAway) {
    auto* target = Spot<TM_OrderTarget>("table");
    auto* story = Customer<TM_StoryCustomer>("Anna");
    // Given a different value first, to show that Init sets the action back to Occupy.
    story->nextAction = TM_Customer::Action::Consume;
    story->Init(1);
    // The satisfaction of 1 that is passed in does not count: a story customer starts at the full
    // 5.
    EXPECT_EQ(story->satisfaction, 5);
    EXPECT_EQ(story->onSimpleServiceSatisfaction, 5);
    EXPECT_EQ(story->nextAction, TM_Customer::Action::Occupy);
    EXPECT_TRUE(story->orders.empty());
    EXPECT_FALSE(story->CanDeleteCustomer());
    story->GoToOrderPoint(target);
    ASSERT_EQ(target->customer.Get(), story);
    engine::Weak<TM_StoryCustomer> weak(story);
    // Clearing a place destroys an ordinary customer that has nowhere to go. Here the place must
    // come free while the customer lives on.
    target->ClearQueueTarget(target, nullptr);
    EXPECT_TRUE(weak.IsAlive());
    EXPECT_FALSE(target->IsReserved());
    Frame();  // its order ends where it stands one frame later
    EXPECT_TRUE(weak.IsAlive());
    // Having no order target and being back at Occupy, the customer can be sent to a place again.
    EXPECT_EQ(story->OrderTarget(), nullptr);
    EXPECT_EQ(story->nextAction, TM_Customer::Action::Occupy);
}

TEST_F(CustomerTest, ItsOrderBubbleReadsItThroughTheSpeaker) {
    auto* table = Spot<TM_OrderTarget>("table");
    auto* tableSpeaker = table->GetGameObject().AddComponent<Root::BubbleSpeaker>();
    TM_Customer* c = Customer("c");
    auto* speaker = c->GetGameObject().AddComponent<Root::BubbleSpeaker>();
    // The cast yields the interface part of the customer, whose address may differ from that of
    // the object, so the pointers are compared as the interface type.
    EXPECT_EQ(speaker->Customer(), static_cast<Root::IBubbleCustomer*>(c));
    // Without a place there is no order target, so the result is null and callers have to allow
    // for that.
    EXPECT_EQ(c->OrderTargetSpeaker(), nullptr);
    c->GoToOrderPoint(table);
    EXPECT_EQ(c->OrderTargetSpeaker(), tableSpeaker);
    // The bubble follows the current action, one step behind nextAction: with Consume next it
    // shows Order. Steps it has no use for, such as the way to the checkout, become Other.
    struct Case {
        TM_Customer::Action next;
        Root::IBubbleCustomer::Action shown;
    } cases[] = {{TM_Customer::Action::Occupy, Root::IBubbleCustomer::Action::Occupy},
                 {TM_Customer::Action::Order, Root::IBubbleCustomer::Action::Think},
                 {TM_Customer::Action::Consume, Root::IBubbleCustomer::Action::Order},
                 {TM_Customer::Action::Checkout, Root::IBubbleCustomer::Action::Other}};
    for (const auto& k : cases) {
        c->nextAction = k.next;
        EXPECT_EQ(c->BubbleAction(), k.shown) << static_cast<int>(k.next);
    }
    // A key it must be given first, while its order does not ask for that key.
    Item* key = Make<Item>("key");
    EXPECT_FALSE(c->WaitsForKeyOnly());
    c->key.Reset(key);
    EXPECT_TRUE(c->WaitsForKeyOnly());
    c->orders.push_back(std::make_unique<TM_Order>(*world, nullptr));
    c->order = c->orders.back().get();
    c->order->AddItem(key);
    // Once the order itself asks for the key, the customer no longer waits for the key alone, so
    // adding the item turns the answer back to false.
    EXPECT_FALSE(c->WaitsForKeyOnly());
    EXPECT_FALSE(c->IsStoryCustomer());
    EXPECT_TRUE(Customer<TM_StoryCustomer>("story")->IsStoryCustomer());
}

}  // namespace
