/*
 * Takes customers through arrival, queueing, ordering, payment and departure, and checks which
 * events the shell records for each outcome. PlainCounter supplies the steps as coroutines: a step
 * either passes the customer on at once or looks again each frame at the items left, the
 * satisfaction and the paid flag. Arrive builds a visitor and sends it to the counter, RunVisits
 * steps the world, and the callback it runs after each frame plays the worker through
 * ServeIfWaiting. Visitors are destroyed when their visit ends, so they are followed by weak
 * references.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CustomerFixture.h"
#include "engine/core/Log.h"
#include "story/NodeGraph.h"
#include "story/ROOT_Movement.h"

using namespace TimeManagement;
using Action = TM_Customer::Action;

namespace {

// The counter's steps, as plain as the rules of an order target at a counter allow: occupying
// and thinking go on at once, the order waits until it is served or patience runs out,
// consuming goes on, the payment type decides the end and a checkout waits for the payment.
class PlainCounter : public TM_OrderTarget {
public:
    void Interact(Root::PathWalker* walker, std::function<void()> /*onFinish*/) override {
        auto* c = dynamic_cast<TM_Customer*>(walker);
        if (!c) return;
        // A customer called up from the queue starts again with Occupy, so it goes through all the
        // counter's steps; any other continues with the action it already has next.
        if (c->IsWaitingForQueuedOrder) c->nextAction = TM_Customer::Action::Occupy;
        c->PerformNextAction();
    }
    engine::Routine Occupy() override { return Next(); }
    engine::Routine Think() override { return Next(); }
    engine::Routine Consume() override { return Next(); }
    engine::Routine Order() override {
        // The customer is fetched anew after each wait, because it may have left or been destroyed
        // in the meantime; an empty place ends the step.
        while (TM_Customer* c = customer.Get()) {
            // Being served is checked before patience, so an order completed in the very frame in
            // which satisfaction reaches zero still counts as served.
            if (c->order && c->order->itemsLeft.empty()) {
                c->PerformNextAction();
                co_return;
            }
            if (c->satisfaction <= 0) {
                c->PerformAction(Action::Leave);
                co_return;
            }
            co_await engine::NextFrame{};
        }
    }
    // Nothing here waits: the payment type picks the way out in the same frame, and types other
    // than Here and Auto, such as None, end in ForcedLeave.
    engine::Routine ProceedToCheckout() override {
        TM_Customer* c = customer.Get();
        if (!c) co_return;
        switch (paymentType) {
            case PaymentType::Here: c->PerformNextAction(); break;
            case PaymentType::Auto:
                // Payment comes before leaving, while the customer is still at the counter.
                c->Pay(true);
                c->PerformAction(Action::Leave);
                break;
            default: c->PerformAction(Action::ForcedLeave); break;
        }
    }
    engine::Routine Checkout() override {
        while (TM_Customer* c = customer.Get()) {
            // Noted before PerformNextAction moves the customer on, so the event below depends on
            // the state that ended the wait and not on what the next action makes of it.
            const bool timedOut = c->satisfaction <= 0;
            if (c->paid || timedOut) {
                c->PerformNextAction();
                if (timedOut) ModelEvents(GetWorld()).CustomerTimeout(this, *c);
                co_return;
            }
            co_await engine::NextFrame{};
        }
    }

private:
    // Shared by the steps that have nothing to wait for. With no customer at the counter it simply
    // ends.
    engine::Routine Next() {
        if (TM_Customer* c = customer.Get()) c->PerformNextAction();
        co_return;
    }
};

// Whole visits on a walking line door - line - counter - exit, driven frame by frame as the
// level drives its actors, with a plain counter and one queue spot.
class CustomerVisitTest : public tmtest::CustomerFixture {
protected:
    // Seconds per step, so twenty frames make one second of a visit.
    static constexpr float kFrame = 0.05f;

    void SetUp() override {
        CustomerFixture::SetUp();
        graph = world->CreateObject("graph")->AddComponent<Root::NodeGraph>();
        Root::Node* door = GraphNode("door", 0);
        Root::Node* queue = GraphNode("line", 1.5f);
        Root::Node* front = GraphNode("front", 3);
        Root::Node* out = GraphNode("out", 6);
        Link(door, queue);
        Link(queue, front);
        Link(front, out);
        counter = Make<PlainCounter>("counter");
        // The places, the exit and the queue are attached before the Init calls below, so those
        // find the line complete.
        counter->node.Reset(front);
        line = Make<QueueTarget>("line");
        line->node.Reset(queue);
        Behind(counter, line);
        exit = Make<CustomerTarget>("exit");
        exit->node.Reset(out);
        counter->despawnPoint.Reset(exit);
        counter->queueDestination = true;
        counter->Init();
        graph->Init();
        // The same key that Arrive writes into each order as its target category.
        shell.eventTargets["COUNTER"] = counter;
        Frame();
    }

    // A customer at the door wanting tea, with a skeleton that has no animations at all.
    TM_Customer* Arrive(const std::string& name, float satisfaction = 3) {
        engine::GameObject* object = world->CreateObject(name);
        auto* c = object->AddComponent<TM_Customer>();
        auto* movement = object->AddComponent<Root::ROOT_Movement>();
        movement->gameplaySpeed = 3;
        Root::Actor* actor = GiveActor(*object);
        actor->Init("", name);
        c->SetNodes(nodesByName.at("door"), nodesByName.at("door"));
        c->Init(satisfaction);
        // Half a point per second: the default satisfaction of 3 lasts 6 s of waiting, well inside
        // the 30 s that most visits are given.
        c->satisfactionDropSpeed = 0.5f;
        GiveOrder(c, "tea")->orderTargetCategory = "COUNTER";
        c->GetConsumeAnimations();
        // Listed before it sets off, so RunVisits follows the customer from its first step.
        visitors.emplace_back(c);
        c->GoToOrderPoint(counter);
        return c;
    }

    // Steps the level until every visitor is gone or limit seconds have passed; each frame
    // onFrame may act as the player would. Returns the seconds it took.
    float RunVisits(float limit, const std::function<void()>& onFrame = {}) {
        float elapsed = 0;
        while (elapsed < limit && AnyVisitorLeft()) {
            world->Step(kFrame);
            elapsed += kFrame;
            // The actors are updated by hand after the world's step. Customers and actors are
            // looked up each time, as that step may have destroyed them.
            for (const auto& weak : visitors)
                if (TM_Customer* c = weak.Get())
                    if (Root::Actor* actor = c->GetComponent<Root::Actor>()) actor->OnUpdate();
            // Runs after the last frame too, when the customer may already be gone, so a callback
            // has to cope with a null customer.
            if (onFrame) onFrame();
        }
        return elapsed;
    }
    bool AnyVisitorLeft() const {
        for (const auto& weak : visitors)
            if (weak.IsAlive()) return true;
        return false;
    }
    // Serves a customer waiting for its order, as a worker at the counter would.
    static void ServeIfWaiting(TM_Customer* c) {
        // Returns at once for a null customer, and an order that is complete is not served a
        // second time however often this is called.
        if (!c || c->CurrentAction() != Action::Order || !c->order || c->order->Complete()) return;
        // Goes through a copy, because RemoveItemsLeft takes entries out of the very list being
        // served.
        for (const auto& item : std::vector<engine::Weak<Item>>(c->order->itemsLeft)) c->order->RemoveItemsLeft(item.Get());
        c->order->CompleteOrder(true);
    }

    Root::Node* GraphNode(const std::string& name, float x) {
        engine::GameObject* object = world->CreateObject(name, graph->gameObject());
        object->GetTransform().SetPosition({x, 0, 0});
        auto* node = object->AddComponent<Root::Node>();
        nodesByName[name] = node;
        return node;
    }
    // Each link is entered on both nodes, with west as the one of smaller x.
    static void Link(Root::Node* west, Root::Node* east) {
        west->SetNeighbour(Root::Node::Dir::E, east);
        east->SetNeighbour(Root::Node::Dir::W, west);
    }

    Root::NodeGraph* graph = nullptr;
    TM_OrderTarget* counter = nullptr;
    QueueTarget* line = nullptr;
    CustomerTarget* exit = nullptr;
    std::map<std::string, Root::Node*> nodesByName;
    std::vector<engine::Weak<TM_Customer>> visitors;
};

TEST_F(CustomerVisitTest, NobodyServesTheCustomerSoItTimesOutOnceAndWalksOut) {
    // Capturing starts before Arrive, so messages logged while the customer is being built are
    // kept as well.
    engine::LogCapture capture;
    TM_Customer* c = Arrive("c");
    TM_Order* order = c->order;
    const float took = RunVisits(30);
    EXPECT_FALSE(AnyVisitorLeft()) << "still there after " << took << " s";
    ASSERT_EQ(shell.timeouts.size(), 1u);
    EXPECT_EQ(shell.timeouts[0].first, counter);
    size_t failed = 0;
    // Counts the failures of this one order; together with the size check below it rules out both
    // a repeated failure and a completion of anything else.
    for (const auto& [o, success] : shell.completed) failed += (o == order && !success) ? 1 : 0;
    EXPECT_EQ(failed, 1u);
    EXPECT_EQ(shell.completed.size(), 1u);
    EXPECT_TRUE(shell.paid.empty());
    EXPECT_TRUE(shell.scored.empty());
    EXPECT_FALSE(counter->IsReserved());
    // Its template has no skeleton data, so no animations: that is reported, and the visit went on.
    bool reported = false;
    for (const auto& entry : capture.Entries()) reported = reported || entry.message.find("Actor: c has no Skeleton Data Asset assigned") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(CustomerVisitTest, AServedCustomerAtAnAutoPaymentCounterPaysAndLeaves) {
    counter->paymentType = PaymentType::Auto;
    TM_Customer* c = Arrive("c");
    engine::Weak<TM_Customer> weak(c);
    // The weak reference is read again each frame, so the callback passes null once the customer
    // has gone.
    const float took = RunVisits(30, [&] { ServeIfWaiting(weak.Get()); });
    EXPECT_FALSE(AnyVisitorLeft()) << "still there after " << took << " s";
    EXPECT_EQ(shell.paid, std::vector<TM_Customer*>{c});
    EXPECT_EQ(shell.scored, std::vector<TM_Customer*>{c});
    EXPECT_TRUE(shell.timeouts.empty());
    EXPECT_EQ(shell.ordering, std::vector<TM_Customer*>{c});
}

TEST_F(CustomerVisitTest, APaymentTypeOfNoneSendsTheServedCustomerAwayWithoutPaying) {
    // None takes the default branch of ProceedToCheckout, so the served customer goes straight to
    // ForcedLeave without a call to Pay.
    counter->paymentType = PaymentType::None;
    TM_Customer* c = Arrive("c");
    engine::Weak<TM_Customer> weak(c);
    RunVisits(30, [&] { ServeIfWaiting(weak.Get()); });
    EXPECT_FALSE(AnyVisitorLeft());
    EXPECT_TRUE(shell.paid.empty());
    EXPECT_TRUE(shell.timeouts.empty());
    // It leaves by force, but served: its hearts are not reported gone.
    for (const auto& [who, hearts] : shell.hearts) EXPECT_FALSE(who == c && hearts == 0);
    EXPECT_EQ(shell.scored, std::vector<TM_Customer*>{}) << "no payment, no score";
}

TEST_F(CustomerVisitTest, PayingHereWithNobodyToBillTheCustomerEndsInACheckoutTimeout) {
    counter->paymentType = PaymentType::Here;
    TM_Customer* c = Arrive("c");
    engine::Weak<TM_Customer> weak(c);
    // The callback serves the order but never pays, so Checkout waits until patience is used up
    // and then reports the timeout.
    const float took = RunVisits(40, [&] { ServeIfWaiting(weak.Get()); });
    EXPECT_FALSE(AnyVisitorLeft()) << "still there after " << took << " s";
    EXPECT_EQ(shell.checkouts, std::vector<TM_Customer*>{c});
    EXPECT_TRUE(shell.paid.empty());
    EXPECT_FALSE(shell.timeouts.empty());
}

TEST_F(CustomerVisitTest, WhenTheQueueIsFullTheCustomerOnItsLastSpotIsSentAwayAndLeaves) {
    TM_Customer* first = Arrive("first");
    TM_Customer* second = Arrive("second");
    // No frame has run yet: the queue spot is taken on setting off, not on reaching it.
    ASSERT_EQ(line->customer.Get(), second);
    engine::Weak<TM_Customer> weakFirst(first), weakSecond(second);
    TM_Customer* third = Arrive("third");
    EXPECT_EQ(line->customer.Get(), third) << "it takes the freed spot";
    EXPECT_TRUE(!weakSecond.IsAlive() || second->IsLeaving());
    // Each RunVisits call below advances a single frame, so the loop stops as soon as the first
    // two are gone, even if the third is still on its way.
    float elapsed = 0;
    while (elapsed < 30 && (weakFirst.IsAlive() || weakSecond.IsAlive())) elapsed += RunVisits(kFrame);
    EXPECT_FALSE(weakFirst.IsAlive()) << "the first one timed out and left";
    EXPECT_FALSE(weakSecond.IsAlive()) << "the one sent away left";
    EXPECT_EQ(shell.ordering, std::vector<TM_Customer*>{first}) << "only the first one reached the counter";
    int zeroHearts = 0;
    for (const auto& [who, hearts] : shell.hearts) zeroHearts += (who == second && hearts == 0) ? 1 : 0;
    EXPECT_EQ(zeroHearts, 1) << "sent away by force";
}

}  // namespace
