#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ModelBalance.h"
#include "ModelFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/shell/TimelineEventORDER.h"
#include "story/Actor.h"
#include "story/Bubble.h"
#include "story/BubbleSpeaker.h"

namespace tmtest {

// An order target whose action routines only record that they were asked for and then hold
// until stopped, so a test sees which routine the customer's machine chose and that the
// machine stopped the one before.
class RecordingTarget : public TimeManagement::TM_OrderTarget {
public:
    // An arriving customer goes on with its machine (a waiting one starts again at Occupy).
    void Interact(Root::PathWalker* walker, std::function<void()> /*onFinish*/) override {
        auto* c = dynamic_cast<TimeManagement::TM_Customer*>(walker);
        if (!c) return;
        if (c->IsWaitingForQueuedOrder) c->nextAction = TimeManagement::TM_Customer::Action::Occupy;
        c->PerformNextAction();
    }
    engine::Routine Occupy() override { return Hold("Occupy"); }
    engine::Routine Think() override { return Hold("Think"); }
    engine::Routine Order() override { return Hold("Order"); }
    engine::Routine TimeoutOrder() override { return Hold("TimeoutOrder"); }
    engine::Routine Consume() override { return Hold("Consume"); }
    engine::Routine ProceedToCheckout() override { return Hold("ProceedToCheckout"); }
    engine::Routine Checkout() override { return Hold("Checkout"); }

    std::vector<std::string> asked;
    int holding = 0;  // routines started here and not yet stopped

private:
    struct Held {
        int& count;
        explicit Held(int& c) : count(c) { ++count; }
        ~Held() { --count; }
    };
    engine::Routine Hold(std::string name) {
        asked.push_back(std::move(name));
        Held held(holding);
        co_await engine::WaitUntil([] { return false; });
    }
};

// A model world with balance values, a registry and helpers to seat customers, give them
// orders, bubbles and actors, and step their per-frame update.
class CustomerFixture : public ModelFixture {
public:
    void SetUp() override {
        ModelFixture::SetUp();
        balance = std::make_unique<ModelBalance>(*world);
        registry = Make<TimeManagement::TM_OrderManager>("orders");
        shell.registry = registry;
    }
    void TearDown() override {
        // The world's teardown destroys the registry before the customers that ask the shell for it.
        shell.registry = nullptr;
        shell.timeline = nullptr;
        balance.reset();
        ModelFixture::TearDown();
    }

    // A customer with satisfaction s, standing at target (reserved, its order target).
    template <class T = TimeManagement::TM_Customer>
    T* Seated(const std::string& name, TimeManagement::TM_OrderTarget* target, float s = 3) {
        T* c = Customer<T>(name);
        c->Init(s);
        c->SetSatisfaction(s);
        if (target) {
            target->Reserve(c);
            c->currentTarget.Reset(target);
            c->SetOrderTarget(target);
        }
        return c;
    }
    // An order of the customer wanting one item named item (none: an empty order); the first
    // becomes current.
    TimeManagement::TM_Order* GiveOrder(TimeManagement::TM_Customer* c, const std::string& item = "",
                                        Root::Bubble::BubbleType type = Root::Bubble::BubbleType::Hearts) {
        c->orders.push_back(std::make_unique<TimeManagement::TM_Order>(*world, registry));
        TimeManagement::TM_Order* o = c->orders.back().get();
        o->customer.Reset(c);
        o->bubbleType = type;
        if (!item.empty()) o->AddItem(Make<TimeManagement::Item>(item));
        if (!c->order) c->order = o;
        return o;
    }
    // A bubble on the customer's speaker, as a shown order bubble is.
    Root::Bubble* GiveBubble(TimeManagement::TM_Customer* c) {
        auto* speaker = c->GetGameObject().GetComponent<Root::BubbleSpeaker>();
        if (!speaker) speaker = c->GetGameObject().AddComponent<Root::BubbleSpeaker>();
        auto* bubble = world->CreateObject(c->GetGameObject().Name() + "_bubble")->AddComponent<Root::Bubble>();
        bubble->SetSpeaker(speaker);
        speaker->bubble.Reset(bubble);
        return bubble;
    }
    // An actor with a skeleton (and no animations: every name is "missing" but recorded).
    static Root::Actor* GiveActor(engine::GameObject& object) {
        auto* skeleton = object.AddComponent<engine::SkeletonAnimation>();
        auto* actor = object.AddComponent<Root::Actor>();
        actor->skeletonAnimation.Reset(skeleton);
        return actor;
    }
    TimeManagement::Follower* AddFollower(TimeManagement::TM_Customer* c, const std::string& name) {
        auto* f = Make<TimeManagement::Follower>(name);
        f->SetNodes(NodeAt("street_" + name), NodeAt("street_" + name));
        f->customer.Reset(c);
        c->followers.emplace_back(f);
        return f;
    }
    // The script event behind a customer.
    TimeManagement::TimelineEventORDER* GiveEvent(TimeManagement::TM_Customer* c) {
        auto* event = Make<TimeManagement::TimelineEventORDER>(c->GetGameObject().Name() + "_event");
        c->orderEvent.Reset(event);
        return event;
    }
    // One frame of dt seconds and the customer's per-frame step, as its actor runs it.
    void Tick(const engine::Weak<TimeManagement::TM_Customer>& c, float dt) {
        world->Step(dt);
        if (TimeManagement::TM_Customer* alive = c.Get()) alive->OnUpdate();
    }

    std::unique_ptr<ModelBalance> balance;
    TimeManagement::TM_OrderManager* registry = nullptr;
};

}  // namespace tmtest
