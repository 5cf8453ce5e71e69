/*
 * Checks when a slot counts as free and how a parking hands its waiting order targets to such
 * slots. The tests set the fields of slots, targets and customers directly, then call Frame() to
 * let the update do its work. Occupancy and activity show in Enabled() at once, while release by a
 * customer and parking from the queue are checked after a frame. The parking tests build on the
 * slot helpers, because a parking fills a slot only while that slot is free.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/OrderTargetParking.h"
#include "mechanics/time_management/model/OrderTargetSlot.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "ModelFixture.h"

using namespace TimeManagement;
using Action = TM_Customer::Action;

namespace {

// Slot and Target each take the node that belongs to their own name. A slot and a target with
// different names therefore start on different nodes, which lets the parking tests notice when a
// target takes over the node of its slot.
class OrderTargetSlotTest : public tmtest::ModelFixture {
public:
    // An order target under its own root object, as scenes place them.
    TM_OrderTarget* Target(const std::string& name) {
        engine::GameObject* root = world->CreateObject(name + " root");
        engine::GameObject* object = world->CreateObject(name, root);
        auto* target = object->AddComponent<TM_OrderTarget>();
        target->node.Reset(NodeAt(name));
        return target;
    }
    OrderTargetSlot* Slot(const std::string& name) {
        auto* slot = Make<OrderTargetSlot>(name);
        slot->node.Reset(NodeAt(name));
        return slot;
    }
};

// One row sets the customer's next action and the two slot flags; freed is the Enabled() result
// expected after a single frame.
struct ReleaseCase {
    Action next;
    bool factory, releaseBeforeConsume;
    bool freed;
};

TEST_F(OrderTargetSlotTest, AFactorySlotFreesItselfOnceItsCustomerConsumes) {
    // With both flags on, the slot stays taken while Order or Consume is still the next action and
    // is free from ProceedToCheckout onwards. The last two rows switch off one flag each, and
    // either one is enough to keep the slot taken.
    const std::vector<ReleaseCase> cases = {
        {Action::Order, true, true, false},
        {Action::Consume, true, true, false},  // still waiting to be served
        {Action::ProceedToCheckout, true, true, true},
        {Action::Leave, true, true, true},
        {Action::ProceedToCheckout, false, true, false},
        {Action::ProceedToCheckout, true, false, false},
    };
    int n = 0;
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE("case " + std::to_string(n));
        // The rounds share one world, so the running number keeps their names, and the nodes
        // looked up by name, apart.
        const std::string name = "stand" + std::to_string(n++);
        auto* slot = Slot(name);
        slot->factorySlot = c.factory;
        slot->releaseBeforeConsume = c.releaseBeforeConsume;
        auto* target = Target(name + "_variant");
        auto* customer = Customer(name + "_guest");
        customer->nextAction = c.next;
        target->customer.Reset(customer);
        slot->orderTarget.Reset(target);
        // Setting the target occupies the slot immediately; the release is left to the update in
        // the next frame.
        EXPECT_FALSE(slot->Enabled());
        Frame();
        EXPECT_EQ(slot->Enabled(), c.freed);
    }
}

TEST_F(OrderTargetSlotTest, ASlotIsFreeWhenEmptyAndActive) {
    auto* slot = Slot("mooring");
    EXPECT_TRUE(slot->Enabled());
    // Being empty is not enough: an inactive slot is not free, and activating it again restores
    // that without a frame.
    slot->GetGameObject().SetActive(false);
    EXPECT_FALSE(slot->Enabled());
    slot->GetGameObject().SetActive(true);
    auto* target = Target("boat");
    slot->orderTarget.Reset(target);
    EXPECT_FALSE(slot->Enabled());
    world->Destroy(&target->GetGameObject());
    EXPECT_TRUE(slot->Enabled());  // a destroyed target frees its slot
}

TEST_F(OrderTargetSlotTest, TheEndOfTheSpawnAnimationShowsAFactorySlotsTarget) {
    auto* slot = Slot("stand");
    auto* target = Target("variant");
    target->GetGameObject().SetActive(false);
    slot->orderTarget.Reset(target);
    // The handler is called directly, with no animation running. In this first call factorySlot
    // still has its default, so the hidden target must stay hidden.
    slot->OnSpawnAnimationEnd();
    EXPECT_FALSE(target->GetGameObject().ActiveSelf());  // not a factory slot
    slot->factorySlot = true;
    slot->OnSpawnAnimationEnd();
    EXPECT_TRUE(target->GetGameObject().ActiveSelf());
}

class ParkingTest : public OrderTargetSlotTest {};

TEST_F(ParkingTest, TwoWaitingTargetsTakeTwoFreeSlotsInConsecutiveFramesInQueueOrder) {
    auto* parking = Make<OrderTargetParking>("harbour");
    auto* first = Slot("mooring1");
    auto* second = Slot("mooring2");
    parking->orderTargetSlots = {engine::Weak<OrderTargetSlot>(first), engine::Weak<OrderTargetSlot>(second)};
    auto* boatA = Target("boatA");
    auto* boatB = Target("boatB");
    parking->Enqueue(boatA);
    parking->Enqueue(boatB);
    // Both slots are free, yet one frame parks one target: boatA goes to mooring1 and boatB keeps
    // waiting. The second frame finds mooring1 taken and puts boatB into mooring2.
    Frame();
    EXPECT_EQ(first->orderTarget.Get(), boatA);
    EXPECT_TRUE(second->Enabled());
    ASSERT_EQ(parking->orderTargets.size(), 1u);
    Frame();
    EXPECT_EQ(second->orderTarget.Get(), boatB);
    EXPECT_TRUE(parking->orderTargets.empty());
}

TEST_F(ParkingTest, WithoutAFreeSlotTargetsWaitAndADestroyedOneLeavesTheQueue) {
    auto* parking = Make<OrderTargetParking>("harbour");
    auto* slot = Slot("mooring");
    parking->orderTargetSlots = {engine::Weak<OrderTargetSlot>(slot)};
    auto* taken = Target("taken");
    slot->orderTarget.Reset(taken);
    auto* gone = Target("gone");
    auto* waiting = Target("waiting");
    parking->Enqueue(gone);
    parking->Enqueue(waiting);
    // The only slot holds a target, so this frame must leave both waiting targets in the queue.
    Frame();
    EXPECT_EQ(parking->orderTargets.size(), 2u);
    world->Destroy(&gone->GetGameObject());
    world->Destroy(&taken->GetGameObject());
    Frame();  // the destroyed one leaves the queue; the slot stays free for the next
    EXPECT_TRUE(slot->Enabled());
    // The queue now starts with the living target, so dropping the destroyed one cost a whole
    // frame and parking takes another.
    Frame();
    EXPECT_EQ(slot->orderTarget.Get(), waiting);
}

TEST_F(ParkingTest, AParkedTargetTakesOverTheSlotsConnections) {
    auto* parking = Make<OrderTargetParking>("harbour");
    auto* slot = Slot("mooring");
    parking->orderTargetSlots = {engine::Weak<OrderTargetSlot>(slot)};
    auto* spawn = Spot<CustomerTarget>("pier_spawn");
    auto* exit = Spot<CustomerTarget>("pier_exit");
    auto* line = Spot<QueueTarget>("pier_line");
    // The spawn point, despawn point and queue are set on the slot only, so the boat can have them
    // afterwards only through parking.
    slot->spawnPoint.Reset(spawn);
    slot->despawnPoint.Reset(exit);
    slot->queueTargets = {engine::Weak<QueueTarget>(line)};
    auto* slotPoint = slot->GetGameObject().AddComponent<TM_ServicePoint>();
    slotPoint->node.Reset(NodeAt("pier_work"));
    slotPoint->operativeRole = TM_Operative::Role::Helper2;
    auto* boat = Target("boat");
    // The boat's service point gets neither node nor role here. Parking links it to the slot's
    // service point as its parent and copies both values from there.
    auto* boatPoint = boat->GetGameObject().AddComponent<TM_ServicePoint>();
    parking->Enqueue(boat);
    Frame();
    EXPECT_EQ(slot->orderTarget.Get(), boat);
    EXPECT_TRUE(parking->orderTargets.empty());
    EXPECT_EQ(boat->spawnPoint.Get(), spawn);
    EXPECT_EQ(boat->despawnPoint.Get(), exit);
    ASSERT_EQ(boat->queueTargets.size(), 1u);
    EXPECT_EQ(boat->queueTargets[0].Get(), line);
    EXPECT_EQ(boat->node.Get(), slot->node.Get());
    EXPECT_EQ(boatPoint->cleaningServicePointParent.Get(), slotPoint);
    EXPECT_EQ(boatPoint->node.Get(), slotPoint->node.Get());
    EXPECT_EQ(boatPoint->operativeRole, TM_Operative::Role::Helper2);
}

}  // namespace
