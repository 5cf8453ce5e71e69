/*
 * Takes customers through a stay at a table, on a boat or in a changing room: they sit down,
 * think, order, are served, consume and move on to the checkout. A test sets the balance values,
 * builds the place, puts the lead customer there and then steps the world until an action has
 * started, checking how long that took. RunUntil gives the elapsed seconds, or a negative number
 * when the condition did not come true within the limit. The place keeps who sits there and which
 * chairs are taken as separate records, and several tests check that the two are released at the
 * right moment.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "OrderTargetFixture.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/time_management/model/CheckoutRegister.h"
#include "mechanics/time_management/model/OrderTargetBoat.h"
#include "mechanics/time_management/model/OrderTargetChangingRoom.h"
#include "mechanics/time_management/model/OrderTargetParking.h"
#include "mechanics/time_management/model/OrderTargetTable.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "story/Chair.h"

using namespace TimeManagement;

namespace {

using Action = TM_Customer::Action;

class OccupiableTargetTest : public tmtest::OrderTargetFixture {
protected:
    // A place of kind T with chairs along x at depth z 3, followerSpots follower spots, and an
    // exit for leaving customers (who then stay alive: nothing walks here).
    template <class T>
    T* Place(const std::string& name, int chairCount, int followerSpots) {
        T* place = Spot<T>(name);
        // The service point, the follower spots, the chairs and the exits are all attached before
        // the frame and Init, so both find a complete place.
        place->GetGameObject().template AddComponent<TM_ServicePoint>();
        AddFollowerPlaces(place, followerSpots);
        for (int i = 0; i < chairCount; ++i) {
            auto* chair = Make<Root::Chair>(name + "_chair" + std::to_string(i));
            // The x position equals the chair's index, so a sitter's position tells which seat it
            // got.
            chair->GetTransform().SetPosition({static_cast<float>(i), 1, 3});
            chair->dishRenderer.Reset(world->CreateObject(name + "_dish" + std::to_string(i))->AddComponent<engine::SpriteRenderer>());
            place->chairs.emplace_back(chair);
        }
        // Made on first use and then shared, so a test that builds several places in a loop has a
        // single exit.
        if (!exit) exit = Spot<CustomerTarget>("Exit");
        place->despawnPoint.Reset(exit);
        place->forcedDespawnPoint.Reset(exit);
        Frame();
        place->Init();
        return place;
    }
    // The spots are components on the place's own object; tests pick them by index and pair
    // follower i with spot i.
    std::vector<FollowerTarget*> FollowerSpots(TM_OrderTarget* place) { return place->GetGameObject().GetComponents<FollowerTarget>(); }
    // Looks at the renderer's enabled flag, so a dish counts as hidden while its object stays
    // active.
    bool DishShown(OrderTargetOccupiable* place, int chair) { return place->chairs[static_cast<size_t>(chair)]->dishRenderer->Enabled(); }

    CustomerTarget* exit = nullptr;
};

TEST_F(OccupiableTargetTest, AGroupThinksOnlyOnceEveryMemberHasSatDown) {
    auto* table = Place<OrderTargetTable>("Table", 3, 2);
    auto* lead = Guest("Lead", {{ItemNamed("Tea")}});
    Follower* first = FollowerOf(lead, "First");
    Follower* second = FollowerOf(lead, "Second");
    lead->thinkingTime = 0.2f;
    Arrive(lead, table);
    EXPECT_EQ(table->occupants.size(), 1u);
    // A negative result is wanted here: half a second is more than twice the thinking time, so the
    // lead is waiting for the others and is not just slow.
    EXPECT_LT(RunUntil([lead] { return lead->Started(Action::Order); }, 0.5f), 0);
    table->FollowerInteract(first, FollowerSpots(table)[0]);
    EXPECT_LT(RunUntil([lead] { return lead->Started(Action::Order); }, 0.5f), 0);
    table->FollowerInteract(second, FollowerSpots(table)[1]);
    // The time is measured from the moment the last member sat down. About 0.2 s shows that the
    // thinking began only then and was not counted from the lead's arrival.
    const float took = RunUntil([lead] { return lead->Started(Action::Order); }, 1);
    EXPECT_GE(took, 0.15f);
    EXPECT_LE(took, 0.3f);
    // The list holds weak references, so plain pointers are collected for the comparison. Chairs
    // are given out in order: the lead has the first and the followers the next two.
    std::vector<Root::Chair*> seated;
    for (const auto& chair : table->occupiedChairs) seated.push_back(chair.Get());
    EXPECT_EQ(seated, (std::vector<Root::Chair*>{table->chairs[0].Get(), table->chairs[1].Get(), table->chairs[2].Get()}));
}

// A group larger than the seats or the follower spots would think for good otherwise.
TEST_F(OccupiableTargetTest, ThinkingWaitsOnlyForThoseWhoCanSit) {
    // Three people come each time. In the first case there are two chairs for them, in the second
    // only one follower has a spot, and in the third nobody but the lead can sit.
    struct Case {
        int chairs;
        int followerSpots;
        int followers;
    } cases[] = {{2, 2, 2}, {3, 1, 2}, {1, 0, 2}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        auto* table = Place<OrderTargetTable>("Table" + std::to_string(n), c.chairs, c.followerSpots);
        auto* lead = Guest("Lead" + std::to_string(n));
        std::vector<Follower*> followers;
        for (int i = 0; i < c.followers; ++i) followers.push_back(FollowerOf(lead, "F" + std::to_string(n) + "_" + std::to_string(i)));
        ++n;
        Arrive(lead, table);
        const std::vector<FollowerTarget*> spots = FollowerSpots(table);
        // Stops at the shorter of the two lists, so followers without a spot never interact. In
        // the first case both do, although only one chair is left after the lead.
        for (size_t i = 0; i < followers.size() && i < spots.size(); ++i) table->FollowerInteract(followers[i], spots[i]);
        EXPECT_GE(RunUntil([lead] { return lead->Started(Action::Order); }, 1), 0);
    }
}

TEST_F(OccupiableTargetTest, SeatsAreLaidInDepthByTheTableOrByTheChair) {
    // With the sit skeleton the depth comes from the table at 1: 1 - 0.005 + 0.001 per seat, so
    // seat 2 is at 0.997. Without it the depth comes from the chair at 3, less 0.001 per seat, so
    // seat 2 is at 2.998.
    struct Case {
        bool sitSkeleton;
        float z[3];
    } cases[] = {{true, {1 - 0.005f, 1 - 0.004f, 1 - 0.003f}}, {false, {3, 3 - 0.001f, 3 - 0.002f}}};
    int n = 0;
    for (const Case& c : cases) {
        auto* table = Place<OrderTargetTable>("Table" + std::to_string(n), 3, 2);
        // The table moves to depth 1 while the chairs stay at 3, which keeps the results of the
        // two rules far apart.
        table->GetTransform().SetPosition({0, 0, 1});
        table->useSitSkeleton = c.sitSkeleton;
        for (int i = 0; i < 3; ++i) {
            auto* walker = Customer<tmtest::MachineCustomer>("Sitter" + std::to_string(n) + "_" + std::to_string(i));
            table->SitDown(i, walker, &walker->GetTransform());
            const engine::Vec3 p = walker->GetTransform().Position();
            EXPECT_FLOAT_EQ(p.x, static_cast<float>(i));
            EXPECT_FLOAT_EQ(p.y, 1);
            // The tolerance is a hundredth of the step between seats, so a neighbour's depth
            // cannot pass for the right one.
            EXPECT_NEAR(p.z, c.z[i], 1e-5f) << "seat " << i;
        }
        ++n;
    }
}

TEST_F(OccupiableTargetTest, ATableStaysReservedWhileAFollowerStillSits) {
    auto* table = Place<OrderTargetTable>("Table", 2, 1);
    auto* lead = Guest("Lead");
    Follower* follower = FollowerOf(lead, "Follower");
    Arrive(lead, table);
    table->FollowerInteract(follower, FollowerSpots(table)[0]);
    table->StandUp(lead);
    // The lead has left, so the customer is cleared, but the follower's chair is still taken. The
    // table has to stay reserved and offer no customer target, or a new group could be sent to it.
    table->TryRelease();
    EXPECT_EQ(table->customer.Get(), nullptr);
    EXPECT_TRUE(table->IsReserved());
    EXPECT_EQ(table->GetCustomerTarget(), nullptr);
    // The last one to stand up frees the table without another call to TryRelease.
    table->StandUp(follower);
    EXPECT_FALSE(table->IsReserved());
    EXPECT_TRUE(table->occupiedChairs.empty());
    EXPECT_FALSE(table->IsOccupied());
}

TEST_F(OccupiableTargetTest, VirtualStandUpFreesTheSeatHolderButKeepsTheChairTaken) {
    auto* table = Place<OrderTargetTable>("Table", 2, 1);
    auto* lead = Guest("Lead");
    table->SitDown(0, lead, &lead->GetTransform());
    // Only the person is removed from the records. The chair stays in occupiedChairs, unlike after
    // StandUp, so it does not count as free.
    table->VirtualStandUp(lead);
    EXPECT_TRUE(table->occupants.empty());
    EXPECT_EQ(table->occupiedChairs.size(), 1u);
}

TEST_F(OccupiableTargetTest, EatingShowsTheDishesOfTakenSeatsForTheEatTime) {
    // Set before the table is built, so the value is there whenever it is read.
    balance->Set("customerEatTime", "0.4");
    auto* table = Place<OrderTargetTable>("Table", 3, 2);
    auto* lead = Guest("Lead", {{ItemNamed("Soup")}});
    Arrive(lead, table);
    ASSERT_GE(RunUntil([lead] { return lead->Started(Action::Order); }, 1), 0);
    EXPECT_FALSE(DishShown(table, 0));
    Serve(lead);
    ASSERT_GE(RunUntil([lead] { return lead->Started(Action::Consume); }, 1), 0);
    EXPECT_TRUE(DishShown(table, 0));
    EXPECT_FALSE(DishShown(table, 1));  // nobody sits there
    // Measured from the start of the meal, hence close to 0.4 s. The dish has to be gone by the
    // time the checkout step has started.
    const float took = RunUntil([lead] { return lead->Started(Action::ProceedToCheckout); }, 2);
    EXPECT_GE(took, 0.35f);
    EXPECT_LE(took, 0.5f);
    EXPECT_FALSE(DishShown(table, 0));
}

TEST_F(OccupiableTargetTest, LeavingForTheRegisterStandsTheCustomerUpAndFreesTheTable) {
    auto* registerObject = world->CreateObject("Register");
    shell.checkoutRegister = registerObject->AddComponent<CheckoutRegister>();
    auto* registerTarget = registerObject->AddComponent<TM_OrderTarget>();
    registerTarget->node.Reset(NodeAt("Register"));
    // The customer is sent to this spot behind the register and not to the register's own target,
    // so the line has to be linked before anyone leaves the table.
    QueueTarget* line = Spot<QueueTarget>("Line");
    Behind(registerTarget, line);
    auto* table = Place<OrderTargetTable>("Table", 1, 0);
    // Needed for the table to get dirty when the customer goes. Being dirty is separate from being
    // reserved: at the end it is the one and not the other.
    table->cleanable = true;
    auto* lead = Guest("Lead", {{ItemNamed("Soup")}});
    Arrive(lead, table);
    ASSERT_GE(RunUntil([lead] { return lead->Started(Action::Order); }, 1), 0);
    Serve(lead);
    ASSERT_GE(RunUntil([lead] { return lead->Started(Action::ProceedToCheckout); }, 2), 0);
    EXPECT_EQ(lead->currentTarget.Get(), line);
    EXPECT_EQ(table->customer.Get(), nullptr);
    EXPECT_TRUE(table->occupants.empty());
    EXPECT_TRUE(table->isDirty);
    EXPECT_FALSE(table->IsReserved());
}

// Adds a boat at a pier and a second object for the boat seen far away. The far one is hidden
// except during its crossing, so its active state tells whether a crossing is on.
class BoatTest : public OccupiableTargetTest {
protected:
    // Place has already run Init when the speed, the distance and the distant boat are set, so
    // these are values the boat reads later. Each call replaces pier and distant, which then
    // belong to the newest boat.
    OrderTargetBoat* Boat(float speed) {
        pier = world->CreateObject("Pier");
        OrderTargetBoat* boat = Place<OrderTargetBoat>("Boat", 1, 0);
        boat->GetGameObject().SetParent(pier, true);
        boat->speed = speed;
        boat->sailingOutDistance = -2;
        distant = world->CreateObject("DistantBoat");
        distant->SetActive(false);
        boat->distantBoat.Reset(distant);
        return boat;
    }
    // The two ends of the crossing are found by tag, as nothing connects them to the boat. The far
    // boat travels along x between them.
    void LauncherAndCatcher(float from, float to) {
        engine::GameObject* launcher = world->CreateObject("Launcher");
        launcher->SetTag("DistantBoatLauncher");
        launcher->GetTransform().SetPosition({from, 5, 0});
        engine::GameObject* catcher = world->CreateObject("Catcher");
        catcher->SetTag("DistantBoatCatcher");
        catcher->GetTransform().SetPosition({to, 5, 0});
    }

    engine::GameObject* pier = nullptr;
    engine::GameObject* distant = nullptr;
};

TEST_F(BoatTest, ASeatedGroupCannotGiveUpAndComesBackWithoutAParking) {
    LauncherAndCatcher(0, 4);
    balance->Set("boatAwayTime", "0.5");
    OrderTargetBoat* boat = Boat(10);
    auto* lead = Guest("Rower", {{ItemNamed("Fish")}});
    Arrive(lead, boat);
    // Sitting down takes away the permission to leave; it comes back when the trip is over, as
    // checked at the end.
    EXPECT_FALSE(lead->_isAllowedToLeave);
    ASSERT_GE(RunUntil([lead] { return lead->Started(Action::Order); }, 1), 0);
    Serve(lead);
    ASSERT_GE(RunUntil([boat] { return boat->isMoving; }, 1), 0);
    // The far boat starts only after the near one has gone all the way out, so the position below
    // is already the full sailing distance of -2.
    ASSERT_GE(RunUntil([boat] { return boat->distantBoatIsMoving; }, 2), 0);
    EXPECT_NEAR(boat->GetTransform().Position().x, -2, 1e-4f);
    EXPECT_TRUE(distant->ActiveSelf());
    const float crossing = RunUntil([boat] { return !boat->distantBoatIsMoving; }, 3);
    EXPECT_GE(crossing, 0.4f);
    EXPECT_LE(crossing, 0.6f);
    EXPECT_FALSE(distant->ActiveSelf());
    // With no parking around, the boat returns by itself and the checkout follows. The boat is
    // back at 0 and so is the lead, whose chair has x = 0.
    ASSERT_GE(RunUntil([lead] { return lead->Started(Action::ProceedToCheckout); }, 3), 0);
    EXPECT_NEAR(boat->GetTransform().Position().x, 0, 1e-4f);
    EXPECT_NEAR(lead->GetTransform().Position().x, 0, 1e-4f);
    EXPECT_TRUE(lead->_isAllowedToLeave);
}

TEST_F(BoatTest, AParkingInTheSceneTakesTheBoatAndTheHeartsFallMeanwhile) {
    LauncherAndCatcher(0, 1);
    balance->Set("boatAwayTime", "0.1");
    OrderTargetBoat* boat = Boat(10);
    // Made after the boat's Init and not connected to it by hand, so the boat and the parking have
    // to find each other later on.
    auto* parking = Make<OrderTargetParking>("Parking");
    auto* lead = Guest("Rower", {{ItemNamed("Fish")}});
    Arrive(lead, boat);
    ASSERT_GE(RunUntil([lead] { return lead->Started(Action::Order); }, 1), 0);
    Serve(lead);
    // Waits for the state between the meal and the checkout: the trip has been made, the
    // satisfaction may drop again, and the lead is held until the parked boat is dealt with.
    ASSERT_GE(RunUntil([lead] { return lead->satisfactionDropAllowed && !lead->Started(Action::ProceedToCheckout) &&
                                      lead->Started(Action::Consume); },
                       3),
              0);
    ASSERT_EQ(parking->orderTargets.size(), 1u);
    EXPECT_EQ(parking->orderTargets.front().Get(), boat);
    EXPECT_FALSE(lead->Started(Action::ProceedToCheckout));
}

TEST_F(BoatTest, TheDistantBoatCrossesInTheAwayTimeOrAtTheBoatSpeed) {
    // The way from -1 to 3 is 4 units. An away time above 0 sets the duration; with "0" or no
    // entry the speed does, giving 4 / 5 = 0.8 s and 4 / 2 = 2 s. With neither, the crossing ends
    // at once.
    struct Case {
        const char* awayTime;  // null: not in the balance
        float speed;
        float atLeast, atMost;
    } cases[] = {{"0.5", 5, 0.45f, 0.6f}, {"0", 5, 0.75f, 0.9f}, {nullptr, 2, 1.95f, 2.1f}, {"0", 0, 0, 0.05f}};
    LauncherAndCatcher(-1, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.awayTime ? c.awayTime : "none");
        // Removed on each pass, so the row without an entry does not inherit the value of the row
        // before.
        balance->parameters.erase("boatAwayTime");
        if (c.awayTime) balance->Set("boatAwayTime", c.awayTime);
        OrderTargetBoat* boat = Boat(c.speed);
        boat->StartRoutine(boat->DistantBoatMove());
        // The routine runs up to its first wait inside StartRoutine, so the far boat is visible
        // without a frame. At speed 0 the crossing may be over by now, and visibility is not
        // required.
        EXPECT_TRUE(distant->ActiveSelf() || c.speed == 0);
        const float took = RunUntil([boat] { return !boat->distantBoatIsMoving; }, 5);
        EXPECT_GE(took, c.atLeast);
        EXPECT_LE(took, c.atMost);
        EXPECT_FALSE(distant->ActiveSelf());
    }
}

TEST_F(BoatTest, AMissingLauncherOrCatcherIsReportedAndTheCrossingIsSkipped) {
    struct Case {
        bool launcher, catcher;
        const char* message;
    } cases[] = {{false, true, "Could not find distant boat launcher object"}, {true, false, "Could not find distant boat catcher object"}};
    int n = 0;
    for (const Case& c : cases) {
        OrderTargetBoat* boat = Boat(5);
        // Only one of the two objects is made in each case, so the error has to name the other
        // one.
        if (c.launcher) world->CreateObject("L" + std::to_string(n))->SetTag("DistantBoatLauncher");
        if (c.catcher) world->CreateObject("C" + std::to_string(n))->SetTag("DistantBoatCatcher");
        ++n;
        ClearLogs();
        boat->StartRoutine(boat->DistantBoatMove());
        // The crossing is given up within the call itself. A flag left on would keep whoever waits
        // for its end waiting.
        EXPECT_FALSE(boat->distantBoatIsMoving);
        ASSERT_FALSE(Root::ROOT_DebugManager::errorLog().empty());
        EXPECT_EQ(Root::ROOT_DebugManager::errorLog().back(), c.message);
        // The objects stay in the world, so their tags are taken off. Otherwise the catcher of the
        // first case would be found in the second, which expects it to be missing.
        for (engine::GameObject* tagged : world->FindAllWithTag("DistantBoatLauncher")) tagged->SetTag("Untagged");
        for (engine::GameObject* tagged : world->FindAllWithTag("DistantBoatCatcher")) tagged->SetTag("Untagged");
    }
}

TEST_F(BoatTest, MovingWithoutSpeedPutsTheBoatThereAtOnce) {
    OrderTargetBoat* boat = Boat(0);
    // A speed of 0 means a jump to the destination and not a boat that never arrives, so the move
    // ends almost immediately.
    boat->StartRoutine(boat->Move({-3, 0, 0}));
    EXPECT_GE(RunUntil([boat] { return !boat->isMoving; }, 0.1f), 0);
    EXPECT_NEAR(boat->GetTransform().Position().x, -3, 1e-5f);
}

TEST_F(BoatTest, AtCheckoutAnEmptyHeartLeavesByForceAndAutoPaymentPaysFirst) {
    // Payment needs both the automatic type and some satisfaction left: at 0 nothing is paid, at 3
    // it is paid before leaving, and without the automatic type it is not. The forced leave
    // follows in all three cases.
    struct Case {
        float satisfaction;
        PaymentType payment;
        bool paid;
        Action leaves;
    } cases[] = {{0, PaymentType::Auto, false, Action::ForcedLeave}, {3, PaymentType::Auto, true, Action::ForcedLeave},
                 {3, PaymentType::None, false, Action::ForcedLeave}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        OrderTargetBoat* boat = Boat(5);
        boat->paymentType = c.payment;
        auto* lead = Guest("Rower" + std::to_string(n++));
        Arrive(lead, boat);
        // Ends the course that the arrival began, so the action set by hand below is the only one
        // that runs.
        lead->StopAllRoutines();
        lead->satisfaction = c.satisfaction;
        lead->nextAction = Action::ProceedToCheckout;
        lead->PerformNextAction();
        EXPECT_TRUE(lead->Started(c.leaves));
        // The list grows over all the cases, so only the entries of this customer are counted; a
        // payment has to appear exactly once.
        EXPECT_EQ(std::count(shell.paid.begin(), shell.paid.end(), lead), c.paid ? 1 : 0);
        if (c.satisfaction > 0) {
            EXPECT_EQ(boat->customer.Get(), nullptr);
        }
    }
}

TEST_F(OccupiableTargetTest, AChangingRoomKeepsAStoryCustomerInsideOnlyAtTheEndOfTheScript) {
    balance->Set("customerEatTime", "0.3");
    // Staying needs both the room's own setting and a finished script; either one alone lets the
    // customer go as usual.
    struct Case {
        bool stayConsumingOnFinish;
        bool scriptFinished;
        bool stays;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    auto* timeline = Make<Root::ROOT_Timeline>("Timeline");
    // The room learns through the launcher's timeline whether the script is over, so it has to be
    // set before the customer starts consuming.
    launcher->timeline = timeline;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        // Built without chairs or follower spots: the customer goes to the inside target instead
        // of a seat.
        auto* room = Place<OrderTargetChangingRoom>("Room" + std::to_string(n), 0, 0);
        room->insideTarget.Reset(Spot<CustomerTarget>("Inside" + std::to_string(n)));
        room->stayConsumingOnFinish = c.stayConsumingOnFinish;
        timeline->AllEventsFinished = c.scriptFinished;
        auto* lead = Guest("Dresser" + std::to_string(n++), {{ItemNamed("Dress")}});
        // Placed directly and sent straight to consuming, which leaves out the thinking and the
        // order.
        Seat(lead, room);
        lead->nextAction = Action::Consume;
        lead->PerformNextAction();
        const float took = RunUntil([lead] { return lead->Started(Action::ProceedToCheckout); }, 2);
        // The checkout step starts after the 0.3 s in every case, also when the customer stays;
        // only the flag below tells the cases apart.
        EXPECT_GE(took, 0.25f);
        EXPECT_EQ(room->stayedConsuming, c.stays);
    }
}

}  // namespace
