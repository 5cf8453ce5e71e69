/*
 * Tests service at a place that asks for no items: the customer's hearts while served, the bubble
 * shown, success and failure, hiding the place, and unlocking the next one. SetUp links a guest,
 * its order and the target "bath" to each other. Most tests then start bath's Order as a routine
 * on the guest, change served or the satisfaction by hand, step the world, and read the calls that
 * shell has recorded.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/OrderTargetSimple.h"
#include "mechanics/time_management/model/SimpleServicePoint.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "ModelFixture.h"
#include "story/Bubble.h"
#include "story/BubbleCanvas.h"
#include "story/BubbleSpeaker.h"

using namespace TimeManagement;

namespace {

class SimpleServiceTest : public tmtest::ModelFixture {
public:
    void SetUp() override {
        ModelFixture::SetUp();
        engine::GameObject* canvasObject = world->CreateObject("BubbleCanvas", nullptr, true);
        // Stays inactive until isMainCanvas is set, so that the components first become active
        // with the flag in place.
        canvasObject->SetActive(false);
        canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<Root::BubbleCanvas>()->isMainCanvas = true;
        canvasObject->SetActive(true);
        registry = Make<TM_OrderManager>("orders");
        shell.registry = registry;
        bath = Spot<OrderTargetSimple>("bath");
        guest = Customer("guest");
        guest->GetGameObject().AddComponent<Root::BubbleSpeaker>();
        // The guest owns the order through this list, and guest->order is a plain pointer to the
        // same object, so the order has to be in the list before the pointer is taken.
        guest->orders.push_back(std::make_unique<TM_Order>(*world, registry));
        guest->order = guest->orders.back().get();
        // Order and target both refer back to the guest, so either can find the customer it
        // belongs to.
        guest->order->customer.Reset(guest);
        bath->customer.Reset(guest);
        Frame();
    }
    void TearDown() override {
        // The registry goes with the world; customers must not reach it while it goes.
        shell.registry = nullptr;
        ModelFixture::TearDown();
    }
    // Needs the BubbleSpeaker that SetUp adds to the guest. Gives null while no bubble is showing.
    Root::Bubble* GuestBubble() const { return guest->GetComponent<Root::BubbleSpeaker>()->bubble.Get(); }
    // Runs frames until done holds; false when it does not within limit seconds.
    bool RunUntil(const std::function<bool()>& done, float limit) {
        // The condition is tested before the first step, so one that already holds costs no frame.
        // It is also tested before the limit, so a result reached in the last frame still counts.
        for (float t = 0; !done(); t += 0.1f) {
            if (t > limit) return false;
            world->Step(0.1f);
        }
        return true;
    }

    TM_OrderManager* registry = nullptr;
    OrderTargetSimple* bath = nullptr;
    TM_Customer* guest = nullptr;
};

TEST_F(SimpleServiceTest, ACustomerShowsFullHeartsWhileServedAndGetsItsOwnBack) {
    guest->SetSatisfaction(1.8f);  // two hearts
    guest->order->AddItem(Make<Item>("soap"));  // still to serve: the guest stays
    guest->SetOrderTarget(bath);
    bath->Interact(guest, nullptr);
    // The bath raises the guest to the maximum and puts the old value aside in
    // _initialSatisfaction. RenewSatisfaction must bring back exactly 1.8, not a whole number of
    // hearts.
    EXPECT_FLOAT_EQ(guest->satisfaction, TM_Customer::kMaxSatisfaction);
    EXPECT_FLOAT_EQ(bath->_initialSatisfaction, 1.8f);
    bath->RenewSatisfaction();
    EXPECT_FLOAT_EQ(guest->satisfaction, 1.8f);
}

struct BubbleCase {
    TM_OrderTarget::SatisfactionMode mode;
    Root::Bubble::BubbleType shown;
};

TEST_F(SimpleServiceTest, TheOrderShowsAFillBubbleOrASimpleOneWhenHeartsAreFrozen) {
    const std::vector<BubbleCase> cases = {
        {TM_OrderTarget::SatisfactionMode::Drop, Root::Bubble::BubbleType::Fill},
        {TM_OrderTarget::SatisfactionMode::Freeze, Root::Bubble::BubbleType::Simple},
    };
    for (const BubbleCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        bath->satisfactionMode = c.mode;
        // Set again for each case, so that the mode tested before has no influence on this one.
        guest->SetSatisfaction(3);
        engine::RoutineHandle order = guest->StartRoutine(bath->Order());
        Frame();
        ASSERT_NE(GuestBubble(), nullptr);
        EXPECT_EQ(GuestBubble()->Type(), c.shown);
        EXPECT_TRUE(order.IsRunning());  // waiting for the service
        // The order is still waiting; left running, it would overlap with the one the next case
        // starts on the same guest.
        guest->StopRoutine(order);
    }
}

TEST_F(SimpleServiceTest, AFinishedServiceCompletesTheOrderAndTheCustomerLeaves) {
    // Kept for comparing addresses later. The guest owns the order and may have left with it by
    // the time the results are read.
    TM_Order* order = guest->order;
    guest->StartRoutine(bath->Order());
    Frame();
    EXPECT_FALSE(bath->served);
    bath->served = true;  // the simple service point's work is done
    ASSERT_TRUE(RunUntil([this] { return !shell.simpleServices.empty(); }, 5));
    ASSERT_EQ(shell.simpleServices.size(), 1u);
    EXPECT_EQ(shell.simpleServices[0].customer, guest);
    EXPECT_EQ(shell.simpleServices[0].target, bath);
    EXPECT_TRUE(shell.simpleServices[0].success);
    ASSERT_FALSE(shell.completed.empty());
    EXPECT_EQ(shell.completed[0].first, order);
    EXPECT_TRUE(shell.completed[0].second);
}

TEST_F(SimpleServiceTest, RunningOutOfPatienceFailsTheServiceAndSendsTheCustomerAway) {
    guest->StartRoutine(bath->Order());
    Frame();
    // Emptied by hand rather than by waiting for the hearts to drop.
    guest->SetSatisfaction(0);
    ASSERT_TRUE(RunUntil([this] { return !shell.simpleServices.empty(); }, 5));
    EXPECT_EQ(shell.simpleServices[0].customer, guest);
    EXPECT_FALSE(shell.simpleServices[0].success);
    // The guest may already be destroyed, so the world is asked by name first; the short circuit
    // then keeps IsLeaving from being called through a dangling pointer.
    EXPECT_TRUE(!world->FindByName("guest") || guest->IsLeaving());
}

TEST_F(SimpleServiceTest, AHiddenTargetShowsOnlyWhileSomeoneOrdersThere) {
    auto* sprite = bath->GetGameObject().AddComponent<engine::SpriteRenderer>();
    // The collider sits on a child object, so the test also covers hiding parts below the target.
    engine::GameObject* part = world->CreateObject("tap", &bath->GetGameObject());
    auto* collider = part->AddComponent<engine::BoxCollider2D>();
    bath->hideWhenNoOrder = true;
    // Called again after the sprite, the child and the flag are in place, because this is the call
    // expected to hide them.
    bath->Init();
    EXPECT_FALSE(sprite->Enabled());
    EXPECT_FALSE(collider->Enabled());
    guest->StartRoutine(bath->Order());
    // Checked with no frame in between: the routine runs up to its first wait as soon as it is
    // started, and the target must be visible by then.
    EXPECT_TRUE(sprite->Enabled());
    EXPECT_TRUE(collider->Enabled());
    bath->served = true;
    Frame();
    EXPECT_FALSE(sprite->Enabled());
    EXPECT_FALSE(collider->Enabled());
}

TEST_F(SimpleServiceTest, TheSimpleServiceMarksTheTargetServedAndUnlocksTheNextPlaceLater) {
    auto* point = bath->GetGameObject().AddComponent<SimpleServicePoint>();
    auto* sprite = bath->GetGameObject().AddComponent<engine::SpriteRenderer>();
    auto* next = Spot<Root::ROOT_PathTarget>("sauna");
    auto* door = next->GetGameObject().AddComponent<engine::BoxCollider2D>();
    // Both the collider and the object are switched off, so the unlock has to turn on both to
    // pass.
    door->SetEnabled(false);
    next->GetGameObject().SetActive(false);
    point->targetToUnlock.Reset(next);
    point->unlockDelay = 1;
    point->disappearAfterInteraction = true;
    auto* worker = Make<TM_Operative>("attendant");
    Frame();
    bool done = false;
    // The interaction runs on the point itself, with the worker as an argument. The callback sets
    // a local by reference, so the test waits for it before going on.
    point->StartRoutine(point->Interaction(worker, [&done] { done = true; }, nullptr));
    ASSERT_TRUE(RunUntil([&done] { return done; }, 5));
    EXPECT_TRUE(bath->served);
    EXPECT_FALSE(point->IsWorking());
    EXPECT_FALSE(sprite->Enabled());  // gone after its service
    // The callback comes before the unlock delay of 1 has passed, so the next place is still
    // closed. The wait below allows 3 seconds for it to open.
    EXPECT_FALSE(next->GetGameObject().ActiveSelf());
    ASSERT_TRUE(RunUntil([next] { return next->GetGameObject().ActiveSelf(); }, 3));
    EXPECT_TRUE(door->Enabled());
}

TEST_F(SimpleServiceTest, ASimpleTargetAsksForNoItems) {
    auto* towel = Make<Item>("towel");
    guest->order->AddItem(towel);
    // Shows that the order does have an item left, so the empty list below comes from the target
    // and not from an empty order.
    ASSERT_FALSE(guest->order->itemsLeft.empty());
    EXPECT_TRUE(bath->GetOrderItems().empty());
}

}  // namespace
