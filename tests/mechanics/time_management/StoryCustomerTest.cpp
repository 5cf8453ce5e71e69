/*
 * Tests the story's kind of customer, which starts with full satisfaction, runs its own sequence
 * of steps, and stays in the scene when an order ends. Story places one at the bench with an order
 * for tea; the tests then start steps with PerformAction and let the world run. They read
 * nextAction, the routines recorded by the target, the actor's animation and the event lists in
 * shell. Several of those lists must stay empty, because an ordinary customer's events are not
 * raised here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CustomerFixture.h"
#include "mechanics/time_management/model/TM_StoryCustomer.h"

using namespace TimeManagement;
using Action = TM_Customer::Action;

namespace {

class StoryCustomerTest : public tmtest::CustomerFixture {
protected:
    void SetUp() override {
        CustomerFixture::SetUp();
        target = Spot<tmtest::RecordingTarget>("bench");
        target->useCustomerMoodForAnimations = false;
        // The two names differ so that the tests can tell the endings apart: "sulk" is expected
        // after a failed order and "smile" after a served one.
        target->storyCustomerNotServedAnimation = "sulk";
        target->afterConsumeAnimation = "smile";
    }
    // The story character at the bench with an order for tea.
    TM_StoryCustomer* Story(const std::string& name = "Anna") {
        auto* c = Customer<TM_StoryCustomer>(name);
        // Overwritten by each call, so actor belongs to the customer made last.
        actor = GiveActor(c->GetGameObject());
        c->Init(1);
        // The target is reserved and linked before the order is given, so the customer is complete
        // when a test starts its first step.
        target->Reserve(c);
        c->currentTarget.Reset(target);
        c->SetOrderTarget(target);
        GiveOrder(c, "tea");
        return c;
    }
    tmtest::RecordingTarget* target = nullptr;
    Root::Actor* actor = nullptr;
};

TEST_F(StoryCustomerTest, TheGivenSatisfactionIsIgnoredAndEveryOrderStartsFull) {
    auto* c = Customer<TM_StoryCustomer>("Anna");
    // Set to a later step so that the return to Occupy in Init can be seen.
    c->nextAction = Action::Consume;
    c->Init(1);
    EXPECT_EQ(c->satisfaction, 5);
    EXPECT_EQ(c->onSimpleServiceSatisfaction, 5);
    EXPECT_EQ(c->nextAction, Action::Occupy);
    EXPECT_TRUE(registry->HasCustomer(c));
    EXPECT_FALSE(c->CanDeleteCustomer());
    // Made a story customer by the script alone: not an order customer yet.
    auto* b = Customer<TM_StoryCustomer>("Ben");
    b->Init();
    EXPECT_EQ(b->satisfaction, 5);
    EXPECT_FALSE(registry->HasCustomer(b));
}

TEST_F(StoryCustomerTest, ItsOwnMachineRunsTheTargetsStepsAndATimeoutOrder) {
    struct Case {
        Action action;
        // The name under which the target records the routine that the step asked for.
        const char* routine;
        bool drops;
    } const cases[] = {{Action::Occupy, "Occupy", false}, {Action::Think, "Think", false}, {Action::Order, "TimeoutOrder", true}, {Action::Consume, "Consume", false}};
    TM_StoryCustomer* c = Story();
    for (const Case& k : cases) {
        target->asked.clear();
        c->PerformAction(k.action);
        EXPECT_EQ(target->asked, std::vector<std::string>{k.routine}) << k.routine;
        // Starting a step already moves nextAction on to the following one. The check adds 1 to
        // the enum value, so it depends on the order in which the actions are declared.
        EXPECT_EQ(static_cast<int>(c->nextAction), static_cast<int>(k.action) + 1) << k.routine;
        EXPECT_EQ(c->satisfactionDropAllowed, k.drops) << k.routine;
        // Counts the routines still running at the target. It stays at 1 through all the cases
        // because each new step ends the one before.
        EXPECT_EQ(target->holding, 1) << k.routine << ": the previous step stopped";
    }
    EXPECT_TRUE(c->order->Active());
    EXPECT_TRUE(shell.ordering.empty()) << "no customer events";
}

TEST_F(StoryCustomerTest, ItStopsOnlyTheRoutineItStartedLast) {
    TM_StoryCustomer* c = Story();
    auto* other = Spot<tmtest::RecordingTarget>("stage");
    // If the customer stopped all its routines when changing steps, this one would end too and the
    // count for "stage" would fall to 0.
    c->StartRoutine(other->Occupy());  // started on the customer by someone else
    c->PerformAction(Action::Think);
    c->PerformNextAction();
    EXPECT_EQ(other->holding, 1);
    EXPECT_EQ(target->holding, 1);
}

TEST_F(StoryCustomerTest, WhenPatienceRunsOutTheOrderFailsOnceAndItStaysForTheNext) {
    balance->Set("simpleServiceDropSpeed", "2");
    balance->Set("satisfactionDropFrozen", "false");  // not consulted for story customers
    TM_StoryCustomer* c = Story();
    // Remembered before the order runs, so that the failure can be matched to this very order.
    TM_Order* order = c->order;
    GiveBubble(c);
    c->PerformAction(Action::Order);
    // Turns empty if the customer is destroyed, so the check for survival below does not touch a
    // dangling pointer.
    engine::Weak<TM_StoryCustomer> weak(c);
    // Twelve ticks of 0.25 give 3 seconds, in which the patience must run out and the ending must
    // finish.
    for (int i = 0; i < 12; ++i) Tick(weak, 0.25f);
    ASSERT_TRUE(weak.IsAlive());
    size_t failures = 0;
    // Counts failures of this order separately from the size of the list; with both at 1, there is
    // no second report for this order or for another.
    for (const auto& [o, success] : shell.completed) failures += (o == order && !success) ? 1 : 0;
    EXPECT_EQ(failures, 1u);
    EXPECT_EQ(shell.completed.size(), 1u);
    EXPECT_EQ(actor->CurrentAnimation(), "sulk");
    EXPECT_EQ(c->nextAction, Action::Occupy);
    // Full again and back at Occupy, so the next order can start from the beginning.
    EXPECT_EQ(c->satisfaction, 5);
    EXPECT_EQ(c->OrderTarget(), nullptr);
    EXPECT_FALSE(c->satisfactionDropAllowed);
    // No customer events, no leave and no payment.
    EXPECT_TRUE(shell.timeouts.empty());
    EXPECT_TRUE(shell.hearts.empty());
    EXPECT_TRUE(shell.leavingChanges.empty());
    EXPECT_TRUE(shell.paid.empty());
    EXPECT_TRUE(registry->HasCustomer(c));
}

TEST_F(StoryCustomerTest, ARenewableEventOrdersAgainAfterTheDelayThinkingFirstWhenAsked) {
    balance->Set("simpleServiceRenewDelay", "1");
    shell.renewable = true;
    struct Case {
        bool renewableThinking;
        Action next;
    } const cases[] = {{true, Action::Think}, {false, Action::Order}};
    for (const Case& k : cases) {
        const std::string name = k.renewableThinking ? "thinker" : "orderer";
        // The bench still refers to the customer of the previous case and has to be freed before
        // Story reserves it for the next one.
        target->customer.Reset();
        target->renewableThinking = k.renewableThinking;
        TM_StoryCustomer* c = Story(name);
        GiveEvent(c);
        c->order->CompleteOrder(true);
        c->PerformAction(Action::ProceedToCheckout);
        EXPECT_EQ(actor->CurrentAnimation(), "smile") << name;
        // Six steps of 0.2 make 1.2 seconds, just past the renewal delay of 1.
        for (int i = 0; i < 6; ++i) world->Step(0.2f);
        EXPECT_EQ(c->nextAction, k.next) << name;
        EXPECT_FALSE(c->order->Complete()) << name << ": renewed";
        EXPECT_EQ(c->GetCurrentTarget(), target) << name << ": back to its place";
    }
}

TEST_F(StoryCustomerTest, AServedOrderEndsWithTheAfterConsumeAnimationAndFinishes) {
    TM_StoryCustomer* c = Story();
    c->order->CompleteOrder(true);
    c->PerformAction(Action::ProceedToCheckout);
    EXPECT_EQ(actor->CurrentAnimation(), "smile");
    EXPECT_EQ(c->nextAction, Action::ProceedToCheckout) << "no routine chosen: it does not advance";
    // The ending is not immediate: nextAction is still unchanged after the call, and one short
    // frame later the customer has let go of its target and been reported inactive once.
    world->Step(0.02f);
    EXPECT_EQ(c->nextAction, Action::Occupy);
    EXPECT_EQ(c->OrderTarget(), nullptr);
    EXPECT_EQ(shell.inactive, std::vector<TM_Customer*>{c});
}

TEST_F(StoryCustomerTest, AStoryCustomerStayingToConsumeShowsTheTargetsEffectsInstead) {
    target->stayConsumingOnFinish = true;
    TM_StoryCustomer* c = Story();
    // Played first as a marker: if the checkout played the target's "smile", the current animation
    // would no longer be "wave".
    c->GroupPlayAnimation("wave", true, true);
    c->order->CompleteOrder(true);
    c->PerformAction(Action::Checkout);
    EXPECT_EQ(actor->CurrentAnimation(), "wave") << "nothing played";
}

TEST_F(StoryCustomerTest, SkippingTheEventLeavesItInTheSceneWithItsOrderUnfinished) {
    TM_StoryCustomer* c = Story();
    c->PerformAction(Action::Order);
    engine::Weak<TM_StoryCustomer> weak(c);
    // Ends the running step and frees the bench, but completes the order neither as a success nor
    // as a failure.
    c->InstantLeave();
    world->Step(0.02f);
    ASSERT_TRUE(weak.IsAlive());
    EXPECT_FALSE(c->order->Complete());
    EXPECT_EQ(c->OrderTarget(), nullptr);
    EXPECT_FALSE(target->IsReserved());
    EXPECT_EQ(target->holding, 0);
    EXPECT_EQ(shell.inactive, std::vector<TM_Customer*>{c});
}

TEST_F(StoryCustomerTest, WithoutATargetItReportsAndFinishesWhereItStands) {
    TM_StoryCustomer* c = Story();
    // Takes away the order target alone; currentTarget still refers to the bench.
    c->SetOrderTarget(nullptr);
    engine::Weak<TM_StoryCustomer> weak(c);
    // With no target to ask for a routine, the step logs an error and closes the order as failed.
    // The customer returns to Occupy and is not destroyed.
    c->PerformAction(Action::Think);
    world->Step(0.02f);
    ASSERT_TRUE(weak.IsAlive());
    EXPECT_TRUE(c->order->Complete());
    EXPECT_FALSE(c->order->Success());
    EXPECT_EQ(c->nextAction, Action::Occupy);
    EXPECT_FALSE(Root::ROOT_DebugManager::errorLog().empty());
}

}  // namespace
