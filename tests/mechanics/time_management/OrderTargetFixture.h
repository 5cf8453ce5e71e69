#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ModelBalance.h"
#include "ModelFixture.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/FollowerTarget.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "support/FakeLevelLauncher.h"

namespace tmtest {

// A customer whose action machine is the plain table of actions: each one starts its order
// target's routine (the table, not the customer's extras, so the targets are what is tested
// here). Every started action is recorded; leaving goes through the customer's own machine.
class MachineCustomer : public TimeManagement::TM_Customer {
public:
    using Action = TimeManagement::TM_Customer::Action;

    void PerformNextAction() override {
        const Action action = nextAction;
        started.push_back(action);
        TimeManagement::TM_OrderTarget* target = OrderTarget();
        if (action >= Action::Leave || !target) {
            TM_Customer::PerformNextAction();
            return;
        }
        StopAllRoutines();
        nextAction = static_cast<Action>(static_cast<int>(action) + 1);
        switch (action) {
            case Action::Occupy:
                satisfactionDropAllowed = false;
                for (const auto& follower : followers)
                    if (follower) follower->orderTarget.Reset(target);
                StartRoutine(target->Occupy());
                break;
            case Action::Think: satisfactionDropAllowed = false; StartRoutine(target->Think()); break;
            case Action::Order:
                satisfactionDropAllowed = true;
                StartRoutine(target->Order());
                break;
            case Action::Consume: satisfactionDropAllowed = false; StartRoutine(target->Consume()); break;
            case Action::ProceedToCheckout:
                satisfactionDropAllowed = false;
                if (HasNextOrder()) {
                    // A second order at the same target starts over at Occupy.
                    ++currentOrderIndex;
                    order = orders[static_cast<size_t>(currentOrderIndex)].get();
                    nextAction = Action::Occupy;
                    target->Interact(this, nullptr);
                } else {
                    StartRoutine(target->ProceedToCheckout());
                }
                break;
            case Action::Checkout: satisfactionDropAllowed = true; StartRoutine(target->Checkout()); break;
            default: break;
        }
    }
    bool Started(Action action) const { return std::find(started.begin(), started.end(), action) != started.end(); }
    bool AskedToLeave() const { return Started(Action::Leave) || Started(Action::ForcedLeave) || Started(Action::Despawn); }

    std::vector<Action> started;
};

// A world with the recording shell, balance values, a launcher and helpers to make order
// targets, items, orders and customers of the stand-in machine above. Nothing walks: an
// arrival is an Interact call.
class OrderTargetFixture : public ModelFixture {
public:
    using Action = TimeManagement::TM_Customer::Action;

    void SetUp() override {
        ModelFixture::SetUp();
        shell.mainGameplayCurrent = true;
        balance = std::make_unique<ModelBalance>(*world);
        launcher = Make<testsupport::FakeLevelLauncher>("Launcher");
        Frame();
    }
    void TearDown() override {
        balance.reset();
        ModelFixture::TearDown();
    }

    TimeManagement::Item* ItemNamed(const std::string& name) { return Make<TimeManagement::Item>(name); }
    // A customer with one order per list of items, the first one current.
    MachineCustomer* Guest(const std::string& name, const std::vector<std::vector<TimeManagement::Item*>>& orders = {{}}) {
        MachineCustomer* guest = Customer<MachineCustomer>(name);
        guest->Init(5);
        for (const auto& items : orders) {
            auto order = std::make_unique<TimeManagement::TM_Order>(*world, nullptr);
            for (TimeManagement::Item* item : items) order->AddItem(item);
            order->customer.Reset(guest);
            guest->orders.push_back(std::move(order));
        }
        guest->order = guest->orders.empty() ? nullptr : guest->orders.front().get();
        return guest;
    }
    // The guest stands at target (reserved and arrived) and runs its actions from Occupy.
    void Arrive(MachineCustomer* guest, TimeManagement::TM_OrderTarget* target) {
        guest->GoToOrderPoint(target, true);
        target->Interact(guest, nullptr);
    }
    // The guest holds target as its order target without walking there.
    void Seat(MachineCustomer* guest, TimeManagement::TM_OrderTarget* target) {
        target->Reserve(guest);
        guest->currentTarget.Reset(target);
        guest->SetOrderTarget(target);
    }
    // A follower of guest standing beside it.
    TimeManagement::Follower* FollowerOf(TimeManagement::TM_Customer* guest, const std::string& name) {
        auto* follower = Make<TimeManagement::Follower>(name);
        follower->SetNodes(NodeAt("street_" + name), NodeAt("street_" + name));
        follower->customer.Reset(guest);
        guest->followers.emplace_back(follower);
        return follower;
    }
    // Frames until done() holds, at most limit seconds of 0.02 s frames; the seconds passed,
    // or -1 when it never held.
    float RunUntil(const std::function<bool()>& done, float limit) {
        float passed = 0;
        while (!done()) {
            if (passed > limit) return -1;
            Frame();
            passed += 0.02f;
        }
        return passed;
    }
    // Every item delivered at once; the order completes as a worker's service completes it.
    void Serve(TimeManagement::TM_Customer* guest) {
        guest->order->itemsLeft.clear();
        guest->order->HandleServiceResult();
    }

    std::unique_ptr<ModelBalance> balance;
    testsupport::FakeLevelLauncher* launcher = nullptr;
};

}  // namespace tmtest
