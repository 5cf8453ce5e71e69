/*
 * Plays whole customer visits frame by frame, with a simulated worker, and checks that they end as
 * they should. Send creates a guest and lets it pick a spot; Play then repeats arrivals, one step
 * of the worker and one frame until Done holds or the time limit passes. The guests and targets
 * lists drive all of this, so a guest or target missing from them is neither served nor waited
 * for. Targets must be prepared before their Init, and the worker handles one visit at a time.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "OrderTargetFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "mechanics/time_management/model/OrderTargetBoat.h"
#include "mechanics/time_management/model/OrderTargetChangingRoom.h"
#include "mechanics/time_management/model/OrderTargetTable.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "story/Chair.h"

using namespace TimeManagement;

namespace {

using Action = TM_Customer::Action;

// A small café played frame by frame: a counter paid at the place, a table for a pair and a
// boat, each cleanable, and one worker who walks nowhere but takes 0.3 s per visit to serve,
// bill or clean. Arrivals happen as soon as a customer picks a spot. Every visit must end
// and every customer must leave within a bounded time.
class OrderTargetScenarioTest : public tmtest::OrderTargetFixture {
protected:
    void SetUp() override {
        OrderTargetFixture::SetUp();
        balance->Set("customerEatTime", "0.5");
        balance->Set("orderBubbleCheckTime", "0.2");
        balance->Set("boatAwayTime", "0.4");
        exit = Spot<CustomerTarget>("Exit");

        counter = Prepare(Spot<TM_OrderTarget>("Counter"), PaymentType::Here);
        QueueTarget* first = Spot<QueueTarget>("Queue1");
        QueueTarget* second = Spot<QueueTarget>("Queue2");
        // The chain runs from the counter to Queue1 to Queue2, which gives three spots in all, as
        // many as the customers sent by the counter test.
        Behind(counter, first);
        Behind(first, second);
        counter->queueDestination = true;

        table = Prepare(Spot<OrderTargetTable>("Table"), PaymentType::Auto);
        // One follower place and two chairs: enough for a guest with one friend.
        AddFollowerPlaces(table, 1);
        for (int i = 0; i < 2; ++i) table->chairs.emplace_back(Make<Root::Chair>("TableChair" + std::to_string(i)));

        boat = Prepare(Spot<OrderTargetBoat>("Boat"), PaymentType::Auto);
        boat->chairs.emplace_back(Make<Root::Chair>("BoatChair"));
        boat->speed = 10;
        // The boat starts at x = 0 and the negative distance takes it towards lower x; the boat
        // test expects it back at 0.
        boat->sailingOutDistance = -2;
        boat->distantBoat.Reset(world->CreateObject("DistantBoat"));
        world->CreateObject("Launcher")->SetTag("DistantBoatLauncher");
        engine::GameObject* catcher = world->CreateObject("Catcher");
        catcher->SetTag("DistantBoatCatcher");
        catcher->GetTransform().SetPosition({3, 0, 0});

        Frame();
        // Init comes last, after the service point, payment, cleaning and despawn settings are in
        // place.
        for (TM_OrderTarget* target : {counter, static_cast<TM_OrderTarget*>(table), static_cast<TM_OrderTarget*>(boat)}) target->Init();
    }
    template <class T>
    T* Prepare(T* target, PaymentType payment) {
        target->GetGameObject().template AddComponent<TM_ServicePoint>();
        target->paymentType = payment;
        target->cleanable = true;
        target->despawnPoint.Reset(exit);
        target->forcedDespawnPoint.Reset(exit);
        // Listing the target here is what makes the worker clean it and Done wait for it.
        targets.push_back(target);
        return target;
    }
    tmtest::MachineCustomer* Send(const std::string& name, TM_OrderTarget* target, int followers = 0) {
        // The single dish gives the order something left to serve, which is the condition the
        // worker looks for.
        auto* guest = Guest(name, {{ItemNamed(name + "_dish")}});
        guest->thinkingTime = 0.3f;
        for (int i = 0; i < followers; ++i) FollowerOf(guest, name + "_friend" + std::to_string(i));
        guests.push_back(guest);
        // The spot is picked at once but nobody arrives yet; the next call of Arrivals does that.
        guest->GoToOrderPoint(target, true);
        return guest;
    }

    // A customer (and its group) reaches the spot it picked.
    void Arrivals() {
        for (tmtest::MachineCustomer* guest : guests) {
            CustomerTarget* spot = guest->currentTarget.Get();
            // Each spot is entered once. A guest who moves from Queue2 to Queue1 has a new current
            // target, differs from the recorded one and so arrives again.
            if (!spot || arrivedAt[guest] == spot) continue;
            // Recorded before Interact, which may change the guest's current target; the new spot
            // then counts as not yet reached and is handled on the next frame.
            arrivedAt[guest] = spot;
            spot->Interact(guest, nullptr);
            const std::vector<FollowerTarget*> places = spot->GetGameObject().GetComponents<FollowerTarget>();
            // Followers are matched to places by index, and those beyond the number of places are
            // not placed at all.
            for (size_t i = 0; i < guest->followers.size() && i < places.size(); ++i)
                if (Follower* follower = guest->followers[i].Get()) spot->FollowerInteract(follower, places[i]);
        }
    }
    // The worker picks its next visit when free and finishes it 0.3 s later.
    void Worker() {
        if (visit) {
            // This must equal the frame length that Play counts with; a visit of 0.3 s then takes
            // about 15 calls.
            visitLeft -= 0.02f;
            if (visitLeft > 0) return;
            visit();
            // Cleared only after the call returns, so the function is not destroyed while it runs.
            // The next visit is chosen on the following frame at the earliest.
            visit = nullptr;
            ++visitsEnded;
            return;
        }
        // Guests come before cleaning, and earlier guests before later ones. Serving empties
        // itemsLeft and billing sets paid, so neither is started twice for the same need.
        for (tmtest::MachineCustomer* guest : guests) {
            if (guest->CurrentAction() == Action::Order && guest->order && !guest->order->itemsLeft.empty()) {
                Begin([this, guest] { Serve(guest); });
                return;
            }
            if (guest->CurrentAction() == Action::Checkout && !guest->paid) {
                Begin([guest] { guest->Pay(true); });
                return;
            }
        }
        for (TM_OrderTarget* target : targets)
            if (target->isDirty && !target->customer) {
                // The mark stays on for the whole visit. At its end the target is made clean and
                // unmarked first, and only then is the queue called, so the next customer is
                // called to a place that is ready.
                target->isBeingCleaned = true;
                Begin([target] {
                    target->SetDirty(false);
                    target->isBeingCleaned = false;
                    target->CallCustomerFromQueue();
                });
                return;
            }
    }
    void Begin(std::function<void()> end) {
        // Replaces whatever is stored, so it may be called only while no visit is running; Worker
        // ensures that by returning early.
        visit = std::move(end);
        visitLeft = 0.3f;
        ++visitsStarted;
    }
    bool Done() const {
        // Asking to leave is enough, a guest need not have reached the exit. It is read from the
        // recorded actions, so it stays true once it has happened.
        for (const tmtest::MachineCustomer* guest : guests)
            if (!guest->AskedToLeave()) return false;
        for (const TM_OrderTarget* target : targets)
            if (target->isDirty) return false;
        return !visit;
    }
    // Plays until everybody left and every place is clean; the seconds it took, -1 past limit.
    float Play(float limit) {
        float passed = 0;
        while (!Done()) {
            // Turns a visit that hangs into a failed assertion instead of an endless loop; with a
            // limit of 30 that is about 1500 frames.
            if (passed > limit) return -1;
            Arrivals();
            Worker();
            Frame();
            passed += 0.02f;
        }
        return passed;
    }

    CustomerTarget* exit = nullptr;
    TM_OrderTarget* counter = nullptr;
    OrderTargetTable* table = nullptr;
    OrderTargetBoat* boat = nullptr;
    std::vector<TM_OrderTarget*> targets;
    std::vector<tmtest::MachineCustomer*> guests;
    std::map<tmtest::MachineCustomer*, CustomerTarget*> arrivedAt;
    // Empty means the worker is free; otherwise it holds what happens when the current visit ends.
    std::function<void()> visit;
    float visitLeft = 0;
    int visitsStarted = 0, visitsEnded = 0;
};

TEST_F(OrderTargetScenarioTest, ThreeCustomersAtTheCounterAreServedOneAfterAnotherBetweenCleanings) {
    for (const char* name : {"Ann", "Ben", "Cid"}) Send(name, counter);
    // Checked before any frame has run: the first guest holds the counter from the moment it picks
    // it.
    EXPECT_EQ(counter->customer.Get(), guests[0]);
    ASSERT_GE(Play(30), 0);
    EXPECT_EQ(visitsStarted, visitsEnded);
    for (tmtest::MachineCustomer* guest : guests) {
        EXPECT_TRUE(guest->paid) << guest->GetGameObject().Name();
        EXPECT_TRUE(guest->Started(Action::Checkout)) << guest->GetGameObject().Name();
    }
    // Each customer left the counter dirty and the worker cleaned it each time.
    int dirtied = 0, cleaned = 0;
    // The shell records the changes of all targets, so those of the table and the boat are
    // filtered out. The second value is true for getting dirty and false for getting clean.
    for (const auto& d : shell.dirt)
        if (d.first == counter) (d.second ? dirtied : cleaned) += 1;
    EXPECT_EQ(dirtied, 3);
    EXPECT_EQ(cleaned, 2 + 3);  // Init sets it clean twice
}

TEST_F(OrderTargetScenarioTest, APairAtTheTableAndARowerInTheBoatBothFinishTheirVisit) {
    tmtest::MachineCustomer* pair = Send("Pair", table, 1);
    tmtest::MachineCustomer* rower = Send("Rower", boat);
    ASSERT_GE(Play(30), 0);
    EXPECT_EQ(visitsStarted, visitsEnded);
    EXPECT_TRUE(pair->paid);
    EXPECT_TRUE(rower->paid);
    EXPECT_TRUE(rower->Started(Action::ForcedLeave));  // a boat paid automatically leaves by force
    EXPECT_NEAR(boat->GetTransform().Position().x, 0, 1e-4f);
    // Neither place may keep a customer or a reservation after the visit, or it would be blocked
    // for the next group.
    EXPECT_FALSE(table->IsReserved());
    EXPECT_FALSE(boat->IsReserved());
}

// A changing room: the guest changes inside for the consume time, then pays as the room says
// and leaves; served, it leaves content whichever way it pays.
TEST_F(OrderTargetScenarioTest, AGuestChangesInTheChangingRoomThenPaysAsTheRoomSaysAndLeavesContent) {
    struct Case {
        const char* name;
        PaymentType payment;
        bool paid;
        bool checkoutAtTheRoom;
    } const cases[] = {{"Here", PaymentType::Here, true, true},
                       {"Auto", PaymentType::Auto, true, false},
                       {"None", PaymentType::None, false, false}};
    // The cases share one world, so rooms and guests pile up. Earlier guests have already asked to
    // leave and their rooms are clean, so each Play waits only for the new guest.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* room = Prepare(Spot<OrderTargetChangingRoom>(std::string("Room") + c.name), c.payment);
        room->insideTarget.Reset(Spot<CustomerTarget>(std::string("Inside") + c.name));
        room->Init();
        // Drops the records of earlier guests, so the check at the end looks at this visit alone.
        shell.hearts.clear();
        tmtest::MachineCustomer* guest = Send(std::string("Swimmer") + c.name, room);
        ASSERT_GE(Play(30), 0);
        EXPECT_EQ(visitsStarted, visitsEnded);
        EXPECT_TRUE(guest->Started(Action::Consume));
        // The order is read after the visit, so it must still be attached to the guest; a null
        // here stops the test before the next line uses it.
        ASSERT_NE(guest->order, nullptr);
        EXPECT_TRUE(guest->order->Complete() && guest->order->Success());
        EXPECT_EQ(guest->paid, c.paid);
        // Only payment at the room goes through Checkout: with Auto the guest has paid without it,
        // and with None it leaves unpaid.
        EXPECT_EQ(guest->Started(Action::Checkout), c.checkoutAtTheRoom);
        for (const auto& [who, hearts] : shell.hearts) EXPECT_FALSE(who == guest && hearts == 0) << "served, it leaves content";
        EXPECT_FALSE(room->IsReserved());
    }
}

}  // namespace
