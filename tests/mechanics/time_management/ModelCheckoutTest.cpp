// The checkout register: who pays in one visit, the combo, a busy register, the despawn
// state objects and the blinking.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ModelBalance.h"
#include "ModelFixture.h"
#include "core/ROOT_MainConfig.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/OrderTerminal.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_Order.h"

using namespace TimeManagement;

namespace {

// The register's own order target heads three checkout lines.
class CheckoutTest : public tmtest::ModelFixture {
protected:
    // The balance values and the three lines behind the head are in place before Init, so the
    // register is set up over a finished queue. The closing frame lets the new objects settle
    // before a case begins.
    void SetUp() override {
        ModelFixture::SetUp();
        balance = std::make_unique<tmtest::ModelBalance>(*world);
        // The base of the combo bonus: the second payment of a visit earns 10, the third 20.
        balance->Set("cashComboBonus", "10");
        // The wait after each payment in seconds, the last one included, so a visit with n
        // payments lasts n seconds.
        balance->Set("checkoutTime", "1");
        head = Spot<TM_OrderTarget>("register");
        checkout = head->GetGameObject().AddComponent<CheckoutRegister>();
        comboPoint = world->CreateObject("combo label");
        checkout->bubblePointForComboLabels.Reset(comboPoint);
        for (const char* name : {"line1", "line2", "line3"}) {
            lines.push_back(Spot<TM_OrderTarget>(name));
            Behind(head, lines.back());
        }
        checkout->Init();
        worker = Make<TM_Operative>("worker");
        Frame();
    }
    void TearDown() override {
        // Goes first because its destructor unregisters from the global connector, and its manager
        // component belongs to the world the base fixture takes down.
        balance.reset();
        ModelFixture::TearDown();
    }
    // A customer standing on line i in its Checkout action.
    TM_Customer* WaitingOn(size_t i, const std::string& name) {
        TM_Customer* who = Customer(name);
        lines[i]->Reserve(who);
        // nextAction names the step after the current one, so Leave means that the customer is in
        // its checkout step now.
        who->nextAction = TM_Customer::Action::Leave;
        return who;
    }
    void Seconds(float seconds) {
        // Quarter-second steps; the small tolerance keeps a rounding error in the argument from
        // adding a step. Seconds(1) runs exactly four.
        for (float t = 0; t < seconds - 1e-4f; t += 0.25f) world->Step(0.25f);
    }
    std::vector<std::string> PaidNames() const {
        std::vector<std::string> names;
        // Reads through the recorded pointers, so the customers who paid must still exist when
        // this is called.
        for (const TM_Customer* c : shell.paid) names.push_back(c->GetGameObject().Name());
        return names;
    }

    std::unique_ptr<tmtest::ModelBalance> balance;
    TM_OrderTarget* head = nullptr;
    CheckoutRegister* checkout = nullptr;
    std::vector<TM_OrderTarget*> lines;
    TM_Operative* worker = nullptr;
    engine::GameObject* comboPoint = nullptr;
    int finished = 0;
};

TEST_F(CheckoutTest, TheLinesAreTheOrderTargetsOnTheRegistersQueue) {
    EXPECT_EQ(checkout->OrderTarget.Get(), head);
    ASSERT_EQ(checkout->_checkoutLines.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(checkout->_checkoutLines[i].Get(), lines[i]);
        EXPECT_TRUE(checkout->IsCheckoutLine(lines[i]));
    }
    // The head only leads the queue and is not a line itself; null is answered with false.
    EXPECT_FALSE(checkout->IsCheckoutLine(head));
    EXPECT_FALSE(checkout->IsCheckoutLine(nullptr));
}

// The cases vary the two conditions for paying: the customer is in its checkout step, which shows
// as Leave coming next, and it has not paid yet. A customer with Leave next who has already paid
// must not be taken twice.
TEST_F(CheckoutTest, OnlyCustomersInTheirCheckoutStepWaitToPay) {
    struct Case {
        const char* name;
        TM_Customer::Action next;
        bool paid;
        bool waits;
    } cases[] = {
        {"checking out", TM_Customer::Action::Leave, false, true},
        {"still consuming", TM_Customer::Action::ProceedToCheckout, false, false},
        {"ordering", TM_Customer::Action::Consume, false, false},
        {"already paid", TM_Customer::Action::Leave, true, false},
    };
    for (const auto& c : cases) {
        // Empties the line first; an occupant left from the previous case would make the check for
        // nobody waiting fail.
        lines[1]->customer.Reset();
        EXPECT_FALSE(checkout->AnyCustomersToCheckout()) << c.name;
        TM_Customer* who = Customer(c.name);
        lines[1]->Reserve(who);
        who->nextAction = c.next;
        who->paid = c.paid;
        EXPECT_EQ(checkout->AnyCustomersToCheckout(), c.waits) << c.name;
        EXPECT_EQ(checkout->GetCustomersToCheckout().size(), c.waits ? 1u : 0u) << c.name;
    }
}

// Customers take the lines as 0, 2, 1 but pay as 0, 1, 2, so line order decides, not arrival.
// Payments fall at 0, 1 and 2 s, and the visit ends at 3 s after the last wait.
TEST_F(CheckoutTest, ThreeCustomersPayASecondApartWithAGrowingCombo) {
    WaitingOn(0, "a");
    WaitingOn(2, "c");
    WaitingOn(1, "b");
    checkout->Interact(worker, [this] { ++finished; });
    ASSERT_EQ(shell.registerVisits.size(), 1u);
    EXPECT_EQ(shell.registerVisits[0].first, worker);
    EXPECT_EQ(shell.registerVisits[0].second, checkout);
    // In line order, the first at once.
    EXPECT_EQ(PaidNames(), (std::vector<std::string>{"a"}));
    Seconds(1);
    EXPECT_EQ(PaidNames(), (std::vector<std::string>{"a", "b"}));
    Seconds(1);
    EXPECT_EQ(PaidNames(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(finished, 0);  // the last wait still runs
    Seconds(1);
    EXPECT_EQ(finished, 1);
    // Three payments give two bonuses, because the first has nothing to combine with. The label
    // carries the number of payments so far, while seriesSize is one less.
    ASSERT_EQ(shell.seriesBonuses.size(), 2u);
    EXPECT_EQ(shell.seriesBonuses[0].type, BonusType::Combo);
    EXPECT_EQ(shell.seriesBonuses[0].label, "Combo: 2");
    EXPECT_EQ(shell.seriesBonuses[0].points, 10);
    EXPECT_EQ(shell.seriesBonuses[0].seriesSize, 1);
    EXPECT_EQ(shell.seriesBonuses[1].label, "Combo: 3");
    EXPECT_EQ(shell.seriesBonuses[1].points, 20);
    EXPECT_EQ(shell.seriesBonuses[1].seriesSize, 2);
    for (const auto& bonus : shell.seriesBonuses) EXPECT_EQ(bonus.source, comboPoint);
    EXPECT_EQ(shell.scored.size(), 3u);
    // The register lets go of its worker at the end, which is what allows the next visit.
    EXPECT_FALSE(checkout->Operative.IsAlive());
}

TEST_F(CheckoutTest, ASinglePaymentEarnsNoCombo) {
    WaitingOn(1, "only");
    checkout->Interact(worker, [this] { ++finished; });
    Seconds(2);
    EXPECT_EQ(PaidNames(), (std::vector<std::string>{"only"}));
    EXPECT_TRUE(shell.seriesBonuses.empty());
    EXPECT_EQ(finished, 1);
}

// The register looks at its lines again after each wait. The customer arriving at 0.5 s is
// therefore found at 1 s and counted as the second payment of the same visit, which then ends at 2
// s.
TEST_F(CheckoutTest, ACustomerReachingALineDuringTheVisitPaysInItAndRaisesTheCombo) {
    WaitingOn(0, "first");
    checkout->Interact(worker, [this] { ++finished; });
    Seconds(0.5f);
    WaitingOn(2, "late");
    Seconds(0.5f);
    EXPECT_EQ(PaidNames(), (std::vector<std::string>{"first", "late"}));
    ASSERT_EQ(shell.seriesBonuses.size(), 1u);
    EXPECT_EQ(shell.seriesBonuses[0].label, "Combo: 2");
    Seconds(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(shell.registerVisits.size(), 1u);
}

// Runs the register under a main config with DisallowCombo set. The config in use is global, so
// the one before it is remembered and put back.
class DisallowComboTest : public CheckoutTest {
protected:
    void SetUp() override {
        CheckoutTest::SetUp();
        config = Make<Root::ROOT_MainConfig>("config");
        config->DisallowCombo = true;
        // Must be read before Use replaces the current config. The weak reference yields null if
        // that config is gone by the time it is restored.
        previous.Reset(Root::Reach<Root::ROOT_MainConfig>());
        Root::ROOT_MainConfig::Use(config);
    }
    void TearDown() override {
        // Switches back while the test's own config still exists, before the base fixture tears
        // things down.
        Root::ROOT_MainConfig::Use(previous.Get());
        CheckoutTest::TearDown();
    }
    Root::ROOT_MainConfig* config = nullptr;
    engine::Weak<Root::ROOT_MainConfig> previous;
};

TEST_F(DisallowComboTest, TappingAWaitingCustomerPaysOnlyThatCustomer) {
    WaitingOn(0, "a");
    WaitingOn(1, "tapped");
    worker->SetInitTarget(lines[1]);
    checkout->Interact(worker, [this] { ++finished; });
    Seconds(3);
    EXPECT_EQ(PaidNames(), (std::vector<std::string>{"tapped"}));
    EXPECT_TRUE(shell.seriesBonuses.empty());
    EXPECT_EQ(finished, 1);
}

// With the flag set, the payers are fixed when the visit starts: the customer arriving at 0.5 s
// stays unpaid even though 3 s follow. The flag does not remove the bonus among those already
// waiting, so two payments still earn one.
TEST_F(DisallowComboTest, TappingTheRegisterPaysEveryoneWaitingButNobodyWhoComesLater) {
    WaitingOn(0, "a");
    WaitingOn(1, "b");
    worker->SetInitTarget(checkout);
    checkout->Interact(worker, [this] { ++finished; });
    Seconds(0.5f);
    WaitingOn(2, "late");
    Seconds(3);
    EXPECT_EQ(PaidNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(shell.seriesBonuses.size(), 1u);
    EXPECT_EQ(finished, 1);
}

// The tapped line holds someone who is not ready to pay, so the visit is not narrowed to it and
// treats the tap like one on the register.
TEST_F(DisallowComboTest, TappingACustomerWhoIsNotCheckingOutPaysEveryoneWaiting) {
    WaitingOn(0, "a");
    TM_Customer* eating = Customer("eating");
    lines[1]->Reserve(eating);
    eating->nextAction = TM_Customer::Action::Consume;
    worker->SetInitTarget(lines[1]);
    checkout->Interact(worker, [this] { ++finished; });
    Seconds(2);
    EXPECT_EQ(PaidNames(), (std::vector<std::string>{"a"}));
}

TEST_F(CheckoutTest, AWorkerArrivingWhileTheRegisterWorksMovesOnAtOnce) {
    WaitingOn(0, "a");
    WaitingOn(1, "b");
    TM_Operative* second = Make<TM_Operative>("second");
    checkout->Interact(worker, [this] { ++finished; });
    int secondFinished = 0;
    // Called while the first visit still waits between payments. The callback must run inside this
    // very call, otherwise the second worker would be stuck at the register.
    checkout->Interact(second, [&secondFinished] { ++secondFinished; });
    // The second visit ends at once and takes no payment of its own.
    EXPECT_EQ(secondFinished, 1);
    EXPECT_EQ(shell.registerVisits.size(), 1u);
    // The turned-away worker must not replace the one being served, or the running visit would
    // lose its owner.
    EXPECT_EQ(checkout->Operative.Get(), worker);
    // One second longer than two payments need, to show that neither callback runs a second time.
    Seconds(3);
    EXPECT_EQ(PaidNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(secondFinished, 1);
    // Idle again: the next worker is served.
    WaitingOn(2, "c");
    // A full visit this time: it is raised with the shell, holds the worker for its one payment
    // and finishes a second later.
    checkout->Interact(second, [&secondFinished] { ++secondFinished; });
    EXPECT_EQ(shell.registerVisits.size(), 2u);
    EXPECT_EQ(checkout->Operative.Get(), second);
    Seconds(1);
    EXPECT_EQ(secondFinished, 2);
}

TEST_F(CheckoutTest, TheComboStartsAgainAtEachVisit) {
    WaitingOn(0, "a");
    WaitingOn(1, "b");
    checkout->Interact(worker, [this] { ++finished; });
    // Exactly the length of two payments, so the register is idle when the same worker comes back.
    Seconds(2);
    WaitingOn(2, "c");
    checkout->Interact(worker, [this] { ++finished; });
    Seconds(1);
    EXPECT_EQ(finished, 2);
    // The counter holds this visit's single payment; carried over from the visit before it would
    // be 3 and would earn another bonus.
    EXPECT_EQ(checkout->customerCounter, 1);
    ASSERT_EQ(shell.seriesBonuses.size(), 1u);  // only a and b's visit
    EXPECT_EQ(shell.seriesBonuses[0].label, "Combo: 2");
}

TEST_F(CheckoutTest, ACustomerGoneDuringTheVisitIsSkipped) {
    WaitingOn(0, "a");
    TM_Customer* gone = WaitingOn(1, "gone");
    WaitingOn(2, "c");
    checkout->Interact(worker, [this] { ++finished; });
    // Destroyed after the first payment and before its own turn, so the register must cope with a
    // waiting customer that no longer exists and go on to the next line.
    world->Destroy(gone->gameObject());
    Seconds(3);
    EXPECT_EQ(PaidNames(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(finished, 1);
}

// The despawn state objects follow whether customers head for the exit.
class DespawnStateTest : public CheckoutTest {
protected:
    void SetUp() override {
        CheckoutTest::SetUp();
        door = world->CreateObject("door open");
        sign = world->CreateObject("sign");
        // Each flag is the active state while somebody is leaving; otherwise the object gets the
        // opposite. The door is on and the sign off during a departure, covering both directions.
        checkout->statesWhenGoingToDespawn = {{engine::Weak<engine::GameObject>(door), true},
                                              {engine::Weak<engine::GameObject>(sign), false}};
        levelExit = Spot<CustomerTarget>("exit");
        ownExit = Spot<CustomerTarget>("own exit");
        shell.levelDespawn = levelExit;
    }
    // A customer walking to spot, listed as going to despawn.
    void Leaving(CustomerTarget* spot) {
        // The list size makes the name distinct for each customer within a case.
        TM_Customer* who = Customer("leaving" + std::to_string(shell.goingToDespawn.size()));
        who->WalkTo(spot, nullptr, nullptr, false, "");
        // A failed ASSERT leaves only this helper, not the test calling it, and the customer is
        // then not listed.
        ASSERT_EQ(who->GetCurrentTarget(), spot);
        shell.goingToDespawn.push_back(who->gameObject());
    }
    engine::GameObject* door = nullptr;
    engine::GameObject* sign = nullptr;
    CustomerTarget* levelExit = nullptr;
    CustomerTarget* ownExit = nullptr;
};

// Tries the answer with and without the restriction to the level's own exit. With the restriction,
// a customer walking to another exit does not count, but one walking to the level's exit is
// enough.
TEST_F(DespawnStateTest, ObjectsSwitchWhenTheAnswerChanges) {
    struct Case {
        const char* name;
        bool onlyGlobal;
        std::vector<CustomerTarget*> walkingTo;
        bool going;
    };
    const Case cases[] = {
        {"nobody leaves", false, {}, false},
        {"someone leaves", false, {ownExit}, true},
        {"only the level's exit counts, nobody goes there", true, {ownExit}, false},
        {"only the level's exit counts, someone goes there", true, {ownExit, levelExit}, true},
    };
    for (const auto& c : cases) {
        shell.goingToDespawn.clear();
        checkout->changeStatesOnlyForGlobalDespawn = c.onlyGlobal;
        for (CustomerTarget* spot : c.walkingTo) Leaving(spot);
        EXPECT_EQ(checkout->AnyCustomerGoingToDespawn(), c.going) << c.name;
        // Start from the opposite state so the change shows.
        checkout->previousDespawnState = !c.going;
        door->SetActive(!c.going);
        sign->SetActive(c.going);
        checkout->CheckForDespawnStateChange();
        EXPECT_EQ(door->ActiveSelf(), c.going) << c.name;
        EXPECT_EQ(sign->ActiveSelf(), !c.going) << c.name;
        EXPECT_EQ(checkout->previousDespawnState, c.going) << c.name;
    }
}

// Objects are touched only when the answer differs from the remembered one. Nobody leaves and
// false is remembered, so the door keeps a state that does not fit the answer.
TEST_F(DespawnStateTest, AnUnchangedAnswerLeavesTheObjectsAlone) {
    checkout->previousDespawnState = false;
    door->SetActive(true);  // set by something else
    checkout->CheckForDespawnStateChange();
    EXPECT_TRUE(door->ActiveSelf());
    checkout->statesWhenGoingToDespawn.clear();
    Leaving(ownExit);
    checkout->CheckForDespawnStateChange();
    // Somebody is leaving now, yet the remembered answer stays false because the empty list ends
    // the check early.
    EXPECT_FALSE(checkout->previousDespawnState);  // nothing configured: nothing evaluated
}

TEST_F(CheckoutTest, WithNobodyToPayTheWorkerRefusesForTheWorkTimeAndMovesOn) {
    // Half a second, written with a decimal comma as balance texts may be. The steps below reach
    // 0.25 s and then 0.55 s, one on each side of it.
    balance->Set("workTime", "0,5");
    checkout->Interact(worker, [this] { ++finished; });
    EXPECT_EQ(shell.registerVisits.size(), 1u);  // the visit is still raised
    world->Step(0.25f);
    EXPECT_EQ(finished, 0);
    world->Step(0.3f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(shell.paid.empty());
    // Also after a visit without payment the register must become free again, or later workers
    // would be turned away.
    EXPECT_FALSE(checkout->IsWorking());
}

// The visit counts as working from the call until the last wait is over. The planned item is
// dropped at the start, not at the end.
TEST_F(CheckoutTest, AVisitStartsACheckoutSeriesAndClearsTheWorkersPlannedItem) {
    WaitingOn(0, "a");
    worker->SetVirtualItem(Make<Item>("planned"));
    checkout->Interact(worker, [this] { ++finished; });
    EXPECT_TRUE(checkout->IsWorking());
    EXPECT_EQ(shell.seriesChecks, (std::vector<InteractionType>{InteractionType::Checkout}));
    EXPECT_FALSE(worker->virtualItem.IsAlive());
    Seconds(1);
    EXPECT_FALSE(checkout->IsWorking());
}

// The register's own target is never a free spot: a customer sent there gets a free line.
TEST_F(CheckoutTest, TheRegistersTargetOffersAFreeLineAndTheCustomerPaysThere) {
    head->IncrementQueueDepth();
    WaitingOn(0, "first");
    QueueTarget* spot = head->GetFreeQueueTarget(true);
    EXPECT_EQ(spot, lines[1]);
    TM_Customer* next = Customer("next");
    spot->Reserve(next);
    next->nextAction = TM_Customer::Action::Leave;  // its Checkout step on the line
    checkout->Interact(worker, [this] { ++finished; });
    Seconds(2);
    EXPECT_EQ(PaidNames(), (std::vector<std::string>{"first", "next"}));
    // With every line taken nothing is offered.
    WaitingOn(2, "third");
    // The two who paid still hold their lines here, as nothing has walked them away; the third
    // customer fills the last one.
    EXPECT_EQ(head->GetFreeQueueTarget(true), nullptr);
}

// The first two cases differ only in where the customer stands: both are unpaid with Leave next,
// but the one at the table is on no checkout line and is left alone. The other two are already on
// their way out.
TEST_F(CheckoutTest, TheRegisterTakesOnlyCustomersWaitingOnItsLines) {
    // Paying where it sits, already paid on the way out, or leaving without paying: the
    // register has nothing to take from them.
    auto* table = Spot<TM_OrderTarget>("table");
    struct Case {
        const char* name;
        PaymentType payment;
        bool onLine, paid;
        TM_Customer::Action next;
        bool takenByRegister;
    } cases[] = {
        {"at the desk, on a line", PaymentType::AtDesk, true, false, TM_Customer::Action::Leave, true},
        {"here, at its table", PaymentType::Here, false, false, TM_Customer::Action::Leave, false},
        {"auto, paid on the way out", PaymentType::Auto, false, true, TM_Customer::Action::Despawn, false},
        {"none, leaving", PaymentType::None, false, false, TM_Customer::Action::Despawn, false},
    };
    for (const auto& c : cases) {
        // Clears both places, since the previous case may have used either.
        lines[0]->customer.Reset();
        table->customer.Reset();
        table->paymentType = c.payment;
        TM_Customer* who = Customer(c.name);
        (c.onLine ? lines[0] : table)->Reserve(who);
        who->paid = c.paid;
        who->nextAction = c.next;
        EXPECT_EQ(checkout->AnyCustomersToCheckout(), c.takenByRegister) << c.name;
    }
}

// The shell's calls in the order they come.
class SequenceShell : public tmtest::RecordingShell {
public:
    void Checkout(Root::PathWalker& walker, CheckoutRegister& r) override {
        log.push_back("Checkout");
        RecordingShell::Checkout(walker, r);
    }
    void CustomerPaid(TM_Customer& c) override {
        log.push_back("CustomerPaid " + c.GetGameObject().Name());
        RecordingShell::CustomerPaid(c);
    }
    // Only logs and does not forward, so the recorded scores of the base stay empty with this
    // shell.
    void AddScore(TM_Customer& c) override { log.push_back("AddScore " + c.GetGameObject().Name()); }
    void EarnSeriesBonus(BonusType type, const std::string& label, int points, int seriesSize, engine::GameObject* source) override {
        log.push_back(label + " " + std::to_string(points));
        RecordingShell::EarnSeriesBonus(type, label, points, seriesSize, source);
    }
    std::vector<std::string> log;
};

// Fixes the order of the shell calls within a visit: the visit itself, then for each customer
// payment, score and combo. The finishing callback writes to the same log, which proves that it
// comes after all of them.
TEST_F(CheckoutTest, PayingAtTheDeskRaisesTheVisitThenEachPaymentWithItsCombo) {
    SequenceShell sequence;
    // Replaces the fixture's shell for this world before anyone arrives, so the whole visit
    // reports to one log.
    InstallLevelContext(*world, sequence.Context());
    WaitingOn(0, "a");
    WaitingOn(1, "b");
    checkout->Interact(worker, [&sequence] { sequence.log.push_back("finished"); });
    Seconds(2);
    // Must happen before the test ends: the sequence shell is a local object, while the world
    // lives on until TearDown and would otherwise keep a context of a destroyed shell.
    InstallLevelContext(*world, shell.Context());
    EXPECT_EQ(sequence.log, (std::vector<std::string>{"Checkout", "CustomerPaid a", "AddScore a", "CustomerPaid b", "AddScore b",
                                                      "Combo: 2 10", "finished"}));
}

// Two customers registered at an order terminal and no worker coming.
class OrderTerminalTest : public tmtest::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        balance = std::make_unique<tmtest::ModelBalance>(*world);
        // Satisfaction lost per second while customers wait, so the starting 5 lasts 2.5 s.
        balance->Set("simpleServiceDropSpeed", "2");
        terminal = Make<OrderTerminal>("terminal");
        worker = Make<TM_Operative>("worker");
        for (const char* name : {"left", "right"}) {
            TM_OrderTarget* target = Spot<TM_OrderTarget>(std::string("desk ") + name);
            TM_Customer* who = Customer(name);
            who->SetOrderTarget(target);
            target->Reserve(who);
            who->nextAction = TM_Customer::Action::Order;  // thinking is over
            // An order still to serve, so that a customer sent on to order waits there.
            who->orders.push_back(std::make_unique<TM_Order>(*world));
            // The customer's list owns the order; this is a plain pointer to the same object and
            // is valid as long as the list keeps it.
            who->order = who->orders.back().get();
            who->order->customer.Reset(who);
            who->order->AddItem(Make<Item>(std::string("coffee for ") + name));
            customers.push_back(who);
            // Customers can disappear during a case, so they are also held weakly; the plain
            // pointers alone could not tell.
            alive.emplace_back(who);
            targets.push_back(target);
        }
        Frame();
        // Registered only after a frame has run, when customers, targets and orders are all in
        // place.
        for (TM_OrderTarget* target : targets) terminal->RegisterOrderTarget(target);
    }
    void TearDown() override {
        balance.reset();
        ModelFixture::TearDown();
    }
    // Left, or leaving: without a despawn spot a leaving customer goes at once.
    bool Gone(size_t i) const { return !alive[i].IsAlive() || alive[i]->IsLeaving(); }

    std::unique_ptr<tmtest::ModelBalance> balance;
    OrderTerminal* terminal = nullptr;
    std::vector<engine::Weak<TM_Customer>> alive;
    TM_Operative* worker = nullptr;
    std::vector<TM_Customer*> customers;
    std::vector<TM_OrderTarget*> targets;
};

TEST_F(OrderTerminalTest, PatienceRunsOutAfterFiveOverTheDropSpeedAndEveryoneLeaves) {
    EXPECT_TRUE(terminal->PredictSuccess());
    world->Step(0.25f);
    EXPECT_TRUE(terminal->IsActive());
    // 5 / 2 = 2.5 s of patience; the check comes with the frame after it ran out.
    for (int i = 0; i < 8; ++i) world->Step(0.25f);
    EXPECT_FALSE(Gone(0));
    EXPECT_FALSE(Gone(1));
    // Nine quarter-second steps make 2.25 s, so 5 - 2.25 * 2 = 0.5 is left and nobody has moved
    // yet.
    EXPECT_NEAR(terminal->_satisfaction, 0.5f, 1e-4);
    // The first of these steps uses up the last 0.5 at 2.5 s; the second is the frame that notices
    // it and sends everyone away.
    for (int i = 0; i < 2; ++i) world->Step(0.25f);
    EXPECT_TRUE(Gone(0));
    EXPECT_TRUE(Gone(1));
    EXPECT_FALSE(terminal->IsActive());
    EXPECT_FALSE(terminal->PredictSuccess());
    // The value is back at full once nobody is pending, so a new group would start with its whole
    // patience.
    EXPECT_EQ(terminal->_satisfaction, OrderTerminal::kFullSatisfaction);
}

TEST_F(OrderTerminalTest, AWorkerTakingTheOrdersSendsEveryoneOnToOrder) {
    // One frame of waiting comes first, so the worker arrives while patience is already running
    // down.
    world->Step(0.25f);
    terminal->OnActionStart(worker, nullptr, nullptr);
    terminal->OnActionEnd(worker);
    // Both customers are sent on by one action, in the order in which their targets were
    // registered.
    EXPECT_EQ(shell.ordering, customers);
    EXPECT_FALSE(Gone(0));
    EXPECT_FALSE(Gone(1));
    EXPECT_FALSE(terminal->IsActive());
    EXPECT_FALSE(terminal->PredictSuccess());
    // Nobody pending: the terminal stays quiet.
    for (int i = 0; i < 20; ++i) world->Step(0.25f);
    EXPECT_FALSE(terminal->IsActive());
    // The loop covers 5 s, twice the patience, so a terminal still counting down would have
    // dropped below full or sent the customers away.
    EXPECT_EQ(terminal->_satisfaction, OrderTerminal::kFullSatisfaction);
}

}  // namespace
