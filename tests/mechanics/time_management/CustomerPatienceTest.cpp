/*
 * Seats single customers at a recording counter, advances them tick by tick and checks how falling
 * satisfaction turns into hearts, moods, animation names and finally a timeout. Most tests seat a
 * customer, give it an order, set its drop speed and start an action, because the action decides
 * whether patience falls at all. Results are read from the customer's own fields and from the
 * lists the shell fills (hearts, timeouts, completed, paid, scored). The balance parameters feed
 * the same rules, so a test sets them before the tick or mood query that depends on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CustomerFixture.h"

using namespace TimeManagement;
using Action = TM_Customer::Action;
using Mood = TM_Customer::Mood;

namespace {

// The counter notes the steps asked of it, and a customer stays in the action a test put it in
// until its patience or the test itself moves it on.
class CustomerPatienceTest : public tmtest::CustomerFixture {
protected:
    void SetUp() override {
        CustomerFixture::SetUp();
        target = Spot<tmtest::RecordingTarget>("counter");
    }
    // A customer waiting for service at the counter (its Order action running).
    TM_Customer* Ordering(const std::string& name, float s, float dropSpeed = 1) {
        TM_Customer* c = Seated(name, target, s);
        GiveOrder(c, "tea");
        // Satisfaction lost per second: at 1, a tick of 0.25 s takes 0.25. It is set before the
        // action starts, so the first frame already uses it.
        c->satisfactionDropSpeed = dropSpeed;
        c->PerformAction(Action::Order);
        return c;
    }
    tmtest::RecordingTarget* target = nullptr;
};

TEST_F(CustomerPatienceTest, HeartsAreSatisfactionRoundedUp) {
    // The count is the ceiling, kept within 0 to 5: 3.01 gives 4 and 2.99 gives 3, while 7 is held
    // at 5 and -1 at 0. Even 0.01 still shows one heart, so zero hearts means that nothing at all
    // is left.
    struct Case {
        float satisfaction;
        int hearts;
    } const cases[] = {{5, 5}, {4.5f, 5}, {3.0f, 3}, {3.01f, 4}, {2.99f, 3}, {0.01f, 1}, {0, 0}, {7, 5}, {-1, 0}};
    TM_Customer* c = Customer("c");
    for (const Case& k : cases) {
        c->SetSatisfaction(k.satisfaction);
        EXPECT_EQ(c->Hearts(), k.hearts) << k.satisfaction;
    }
}

TEST_F(CustomerPatienceTest, SatisfactionDropsOnlyWhileOrderingOrPaying) {
    struct Case {
        Action action;
        bool drops;
    } const cases[] = {{Action::Occupy, false},  {Action::Think, false},           {Action::Order, true},
                       {Action::Consume, false}, {Action::ProceedToCheckout, false}, {Action::Checkout, true}};
    for (const Case& k : cases) {
        const std::string name = "c" + std::to_string(static_cast<int>(k.action));
        // All cases share one counter, so the customer of the previous case is released from it
        // before the next one is seated.
        target->customer.Reset();
        TM_Customer* c = Seated(name, target, 4);
        GiveOrder(c, "tea");
        c->satisfactionDropSpeed = 0.5f;
        c->PerformAction(k.action);
        EXPECT_EQ(c->satisfactionDropAllowed, k.drops) << name;
        // Four ticks of 0.5 s at 0.5 per second cost 4 * 0.25 = 1, so a customer whose patience
        // runs ends at 3 and the others stay at 4.
        for (int i = 0; i < 4; ++i) Tick(c, 0.5f);
        EXPECT_FLOAT_EQ(c->satisfaction, k.drops ? 3.0f : 4.0f) << name;
    }
}

// Read the parameter by its effect, not by its name: "true", "1" or no entry at all let the
// patience run, while "false", "FALSE" and "f" hold it where it is.
TEST_F(CustomerPatienceTest, TheFrozenSwitchLetsSatisfactionDropOnlyWhenTrueOrAbsent) {
    struct Case {
        const char* value;  // nullptr: the level defines none
        bool drops;
    } const cases[] = {{nullptr, true}, {"true", true}, {"1", true}, {"false", false}, {"FALSE", false}, {"f", false}, {"", false}, {"  ", false}};
    int n = 0;
    for (const Case& k : cases) {
        // The parameters outlive a loop pass, so the entry is removed first; otherwise a case
        // without a value would inherit the one before it.
        balance->parameters.erase("satisfactionDropFrozen");
        if (k.value) balance->Set("satisfactionDropFrozen", k.value);
        const std::string name = "c" + std::to_string(n++);
        target->customer.Reset();
        // At the default speed of 1, one tick of 0.5 s more than uses up 0.2, so a single frame
        // tells a running patience from a held one.
        TM_Customer* c = Ordering(name, 0.2f);
        GiveBubble(c);
        // 0.2 rounds up to one heart. With the remembered count already matching, a held customer
        // has no change to report and the hearts list must stay empty.
        c->_previousHearts = 1;
        // Giving up can end the customer's life within the tick, so the tick goes through a weak
        // reference and the raw pointer is used only once the customer is known to be alive.
        engine::Weak<TM_Customer> weak(c);
        shell.hearts.clear();
        shell.timeouts.clear();
        Tick(weak, 0.5f);
        const std::string what = k.value ? std::string("\"") + k.value + "\"" : std::string("absent");
        if (k.drops) {
            // Out of patience: it gave up and left.
            EXPECT_EQ(shell.timeouts.size(), 1u) << what;
            EXPECT_TRUE(!weak.IsAlive() || c->IsLeaving()) << what;
        } else {
            ASSERT_TRUE(weak.IsAlive()) << what;
            EXPECT_FLOAT_EQ(c->satisfaction, 0.2f) << what;
            EXPECT_TRUE(shell.hearts.empty()) << what;
            EXPECT_TRUE(shell.timeouts.empty()) << what;
            // Starting Order had already moved nextAction on to Consume; finding it unchanged
            // shows that no leaving action was begun.
            EXPECT_EQ(c->nextAction, Action::Consume) << what;
        }
    }
}

TEST_F(CustomerPatienceTest, AHeartsChangeIsReportedOneFrameAfterTheCrossingWithTheNewCount) {
    TM_Customer* c = Ordering("c", 3.3f);
    GiveBubble(c);
    // 3.3 rounds up to 4 hearts, so the remembered count starts in step and the first frames have
    // nothing to report.
    c->_previousHearts = 4;
    // 1 per second in frames of 0.25 s: 3.3 -> 3.05 -> 2.8 (crossed) -> 2.55 (reported) -> 2.3.
    const std::vector<std::vector<int>> reportedAfterFrame = {{}, {}, {3}, {3}};
    std::vector<int> seen;
    for (size_t frame = 0; frame < reportedAfterFrame.size(); ++frame) {
        Tick(c, 0.25f);
        // The shell's list keeps growing, so the whole of it is copied again each frame. A second
        // {3} after the fourth frame therefore means that no further report was added.
        seen.clear();
        for (const auto& [who, hearts] : shell.hearts) {
            EXPECT_EQ(who, c);
            seen.push_back(hearts);
        }
        EXPECT_EQ(seen, reportedAfterFrame[frame]) << "after frame " << frame + 1;
    }
    EXPECT_EQ(c->_previousHearts, 3);
}

TEST_F(CustomerPatienceTest, WithoutABubbleNoHeartsChangeIsReported) {
    TM_Customer* c = Ordering("c", 3.1f);
    c->_previousHearts = 4;
    // 3.1 -> 2.85 (crossed) -> 2.6 -> 2.35. A report comes one frame after the crossing, so fewer
    // than two frames could not show that it is missing.
    for (int i = 0; i < 3; ++i) Tick(c, 0.25f);
    EXPECT_LT(c->satisfaction, 3.0f);
    EXPECT_TRUE(shell.hearts.empty());
    // The count is still remembered, so a later bubble reports only new changes.
    EXPECT_EQ(c->_previousHearts, 3);
}

TEST_F(CustomerPatienceTest, TheBubbleFollowsTheSatisfaction) {
    TM_Customer* c = Ordering("c", 3.5f);
    Root::Bubble* bubble = GiveBubble(c);
    Tick(c, 0.5f);
    // The bubble gets the satisfaction itself, 3.5 - 0.5 = 3.0, not the rounded count of hearts.
    EXPECT_FLOAT_EQ(bubble->Mood(), 3.0f);
}

TEST_F(CustomerPatienceTest, ATimeoutFailsTheOrderOnceWithoutPayingAndTheCustomerLeaves) {
    auto* exit = Spot<CustomerTarget>("exit");
    // With an exit to walk to, the customer is still alive after the ten frames, which the checks
    // on its leaving state need.
    target->despawnPoint.Reset(exit);
    TM_Customer* c = Ordering("c", 0.3f);
    TM_Order* order = c->order;
    GiveBubble(c);
    engine::Weak<TM_Customer> weak(c);
    // 0.3 lasts about three frames of 0.1 s. The remaining frames are there to show that the
    // timeout and the failed order are not repeated.
    for (int i = 0; i < 10; ++i) Tick(weak, 0.1f);
    ASSERT_EQ(shell.timeouts.size(), 1u);
    EXPECT_EQ(shell.timeouts[0].first, target);
    EXPECT_EQ(shell.timeouts[0].second, c);
    ASSERT_EQ(shell.completed.size(), 1u);
    EXPECT_EQ(shell.completed[0], std::make_pair(order, false));
    EXPECT_TRUE(shell.paid.empty());
    EXPECT_TRUE(shell.scored.empty());
    EXPECT_FALSE(c->paid);
    // Walking out by force: the zero-hearts report, out of the registry, the place freed.
    ASSERT_TRUE(weak.IsAlive());
    EXPECT_EQ(static_cast<int>(c->nextAction), 9);
    EXPECT_TRUE(c->IsLeaving());
    EXPECT_FALSE(registry->HasCustomer(c));
    EXPECT_FALSE(target->IsReserved());
    // Ordinary heart changes may be listed earlier, so only the last entry is compared.
    EXPECT_EQ(shell.hearts.back(), std::make_pair(c, 0));
}

TEST_F(CustomerPatienceTest, ACustomerNotAllowedToLeaveKeepsWaitingAtZero) {
    TM_Customer* c = Ordering("c", 0.2f);
    c->AllowToLeave(false);
    // The first frame uses up the 0.2 and satisfaction stops at exactly 0. Four more frames pass
    // without a timeout, because leaving is not allowed.
    for (int i = 0; i < 5; ++i) Tick(c, 0.25f);
    EXPECT_EQ(c->satisfaction, 0);
    EXPECT_TRUE(shell.timeouts.empty());
    EXPECT_TRUE(shell.completed.empty());
    EXPECT_EQ(c->nextAction, Action::Consume);
    EXPECT_EQ(target->asked, std::vector<std::string>{"Order"});
    // Allowed again: the next frame times it out.
    c->AllowToLeave(true);
    // Patience is already at zero, so the permission alone is enough and nothing more has to drop.
    Tick(c, 0.25f);
    EXPECT_EQ(shell.timeouts.size(), 1u);
}

TEST_F(CustomerPatienceTest, AFillOrderWaitingForServiceLosesItsOwnPatience) {
    balance->Set("simpleServiceDropSpeed", "2");
    TM_Customer* c = Seated("c", target, 4);
    GiveOrder(c, "wash", Root::Bubble::BubbleType::Fill);
    c->onSimpleServiceSatisfaction = 1;
    c->satisfactionDropSpeed = 1;
    // The waiting state is set by hand instead of through PerformAction, which is why the drop has
    // to be allowed explicitly as well.
    c->nextAction = Action::Consume;
    c->AllowSatisfactionDrop(true);
    Tick(c, 0.25f);
    // A Fill order has a patience apart from the hearts: 0.25 s at simpleServiceDropSpeed 2 takes
    // 0.5 from it, 1 -> 0.5, and the amount taken is kept in simpleServiceSatisfactionDrop.
    EXPECT_FLOAT_EQ(c->onSimpleServiceSatisfaction, 0.5f);
    EXPECT_FLOAT_EQ(c->simpleServiceSatisfactionDrop, 0.5f);
    EXPECT_FLOAT_EQ(c->satisfaction, 4.0f);  // the hearts stay
    engine::Weak<TM_Customer> weak(c);
    // The second tick takes the last 0.5. The customer times out although its satisfaction is
    // still 4, so either patience can end a visit.
    Tick(weak, 0.25f);
    EXPECT_EQ(shell.timeouts.size(), 1u);
    // In any other action the hearts drop as usual.
    TM_Customer* d = Seated("d", Spot<tmtest::RecordingTarget>("other"), 4);
    GiveOrder(d, "wash", Root::Bubble::BubbleType::Fill);
    d->onSimpleServiceSatisfaction = 1;
    d->satisfactionDropSpeed = 1;
    d->nextAction = Action::Checkout;
    d->AllowSatisfactionDrop(true);
    Tick(d, 0.25f);
    EXPECT_FLOAT_EQ(d->satisfaction, 3.75f);
    EXPECT_FLOAT_EQ(d->onSimpleServiceSatisfaction, 1.0f);
}

TEST_F(CustomerPatienceTest, MoodFollowsTheThresholdsStrictly) {
    TM_Customer* c = Seated("c", target, 3);
    // Without an order the satisfaction is not consulted: 3 would be Happy against a threshold of
    // 0.
    EXPECT_EQ(c->GetMood(), Mood::Neutral) << "no order";
    GiveOrder(c, "tea");
    // All thresholds at their default 0.
    struct Case {
        float satisfaction;
        Mood mood;
    } const defaults[] = {{0.01f, Mood::Happy}, {5, Mood::Happy}, {0, Mood::Angry}};
    // With thresholds of 0 anything above zero is already Happy, and exactly 0 passes none of them
    // and ends at Angry.
    for (const Case& k : defaults) {
        c->SetSatisfaction(k.satisfaction);
        EXPECT_EQ(c->GetMood(), k.mood) << "defaults, " << k.satisfaction;
    }
    balance->Set("happyThreshold", "3");
    balance->Set("neutralThreshold", "2");
    balance->Set("annoyedThreshold", "1");
    // A value must lie above a threshold to earn its mood: 3.5 is Happy, but 3 itself falls to
    // Neutral, 2 to Annoyed and 1 to Angry.
    const Case levels[] = {{3.5f, Mood::Happy},   {3, Mood::Neutral},  {2.5f, Mood::Neutral}, {2, Mood::Annoyed},
                           {1.5f, Mood::Annoyed}, {1, Mood::Angry},    {0, Mood::Angry}};
    for (const Case& k : levels) {
        c->SetSatisfaction(k.satisfaction);
        EXPECT_EQ(c->GetMood(), k.mood) << k.satisfaction;
    }
}

TEST_F(CustomerPatienceTest, AFillOrderAtATargetTakesItsMoodFromItsOwnPatience) {
    balance->Set("happyThreshold", "3");
    TM_Customer* c = Seated("c", target, 5);
    GiveOrder(c, "wash", Root::Bubble::BubbleType::Fill);
    // The hearts stand at 5, which is Happy above a threshold of 3, so an Angry result can only
    // come from this value.
    c->onSimpleServiceSatisfaction = 0.5f;
    EXPECT_EQ(c->GetMood(), Mood::Angry);
    c->SetOrderTarget(nullptr);  // away from a target the hearts count again
    EXPECT_EQ(c->GetMood(), Mood::Happy);
}

TEST_F(CustomerPatienceTest, ANewMoodReplaysTheCurrentAnimationWithItsSuffix) {
    balance->Set("happyThreshold", "3");
    balance->Set("neutralThreshold", "2");
    TM_Customer* c = Ordering("c", 3.2f);
    Root::Actor* actor = GiveActor(c->GetGameObject());
    // The mood is brought up to date by hand, so the first animation gets its suffix and the tick
    // below sees a real change from Happy to Neutral.
    c->mood = c->GetMood();
    c->GroupPlayAnimation("order", false, true);
    EXPECT_EQ(actor->CurrentAnimation(), "order_happy");
    Tick(c, 0.5f);  // 2.7: neutral
    EXPECT_EQ(c->mood, Mood::Neutral);
    EXPECT_EQ(actor->CurrentAnimation(), "order");
    // The remembered name is the one passed in, not the one shown: the replay passed
    // "order_happy", and Neutral, which has no suffix, played it as "order".
    EXPECT_EQ(c->LastPlayedAnimationName(), "order_happy");
}

TEST_F(CustomerPatienceTest, MoodAndHardcodedMoodDecideTheAnimationName) {
    // Unless hardcoded, a name is cut at its first underscore and the mood's suffix added:
    // "order_happy" when Angry plays "order_angry", and "eat_big_happy" when Neutral plays just
    // "eat". A hardcoded name is played as given.
    struct Case {
        const char* given;
        Mood mood;
        bool hardcoded;
        const char* played;
    } const cases[] = {
        {"order", Mood::Happy, false, "order_happy"},       {"order", Mood::Neutral, false, "order"},
        {"order", Mood::Annoyed, false, "order_annoyed"},   {"order", Mood::Angry, false, "order_angry"},
        {"order_happy", Mood::Angry, false, "order_angry"}, {"eat_big_happy", Mood::Neutral, false, "eat"},
        {"order_happy", Mood::Angry, true, "order_happy"},  {"thinkabout", Mood::Annoyed, true, "thinkabout"},
    };
    TM_Customer* c = Customer("c");
    Root::Actor* actor = GiveActor(c->GetGameObject());
    // The follower and its actor are made before Init, which would otherwise have nothing to list,
    // and the child would not play along.
    Follower* f = AddFollower(c, "child");
    Root::Actor* childActor = GiveActor(f->GetGameObject());
    c->Init(3);  // lists the followers' actors
    for (const Case& k : cases) {
        c->mood = k.mood;
        c->GroupPlayAnimation(k.given, k.hardcoded, true);
        const std::string what = std::string(k.given) + " mood " + std::to_string(static_cast<int>(k.mood)) + (k.hardcoded ? " hardcoded" : "");
        EXPECT_EQ(actor->CurrentAnimation(), k.played) << what;
        EXPECT_EQ(childActor->CurrentAnimation(), k.played) << what;
        EXPECT_EQ(c->LastPlayedAnimationName(), k.given) << what;
    }
    // Not remembered when asked so; the last one replays with the mood rule.
    c->mood = Mood::Happy;
    c->GroupPlayAnimation("wave", true, false);
    EXPECT_EQ(actor->CurrentAnimation(), "wave");
    // "wave" was not remembered, so this returns to "thinkabout" from the last case. That one was
    // played hardcoded, but the replay is not and adds the Happy suffix.
    c->PlayLastPlayedAnimation();
    EXPECT_EQ(actor->CurrentAnimation(), "thinkabout_happy");
}

TEST_F(CustomerPatienceTest, HeartOperationsWhenServing) {
    using Op = void (TM_Customer::*)();
    // IncreaseSatisfaction and AddHeart add a whole point, AddHeartBeforeLast also rounds up (2.3
    // -> 3.3 -> 4), and RefillCurrentHeart only rounds up, so a whole value stays as it is. The
    // additions stop at 5: 4.5 becomes 5, not 5.5.
    struct Case {
        const char* name;
        Op op;
        float from, to;
    } const cases[] = {
        {"IncreaseSatisfaction", &TM_Customer::IncreaseSatisfaction, 2.3f, 3.3f},
        {"IncreaseSatisfaction at the top", &TM_Customer::IncreaseSatisfaction, 4.5f, 5},
        {"AddHeart", &TM_Customer::AddHeart, 2.3f, 3.3f},
        {"AddHeartBeforeLast", &TM_Customer::AddHeartBeforeLast, 2.3f, 4},
        {"AddHeartBeforeLast at the top", &TM_Customer::AddHeartBeforeLast, 4.2f, 5},
        {"RefillCurrentHeart", &TM_Customer::RefillCurrentHeart, 2.3f, 3},
        {"RefillCurrentHeart of a full heart", &TM_Customer::RefillCurrentHeart, 2, 2},
    };
    TM_Customer* c = Customer("c");
    for (const Case& k : cases) {
        c->SetSatisfaction(k.from);
        (c->*k.op)();
        EXPECT_FLOAT_EQ(c->satisfaction, k.to) << k.name;
    }
    // AddHeart shows the new value on the bubble.
    Root::Bubble* bubble = GiveBubble(c);
    c->SetSatisfaction(1.5f);
    c->AddHeart();
    EXPECT_FLOAT_EQ(bubble->Mood(), 2.5f);
}

TEST_F(CustomerPatienceTest, TheCurrentHeartIsFullFromTheBubblesThreshold) {
    // Only the part after the point matters: 2.25 still counts as full and 2.2 does not. A whole
    // value has no started heart and counts as full, even 0.
    struct Case {
        float satisfaction;
        bool full;
    } const cases[] = {{2, true}, {2.3f, true}, {2.25f, true}, {2.2f, false}, {0.1f, false}, {0, true}, {5, true}};
    TM_Customer* c = Customer("c");
    for (const Case& k : cases) {
        c->SetSatisfaction(k.satisfaction);
        EXPECT_EQ(c->CurrentHeartIsFull(), k.full) << k.satisfaction;
    }
}

}  // namespace
