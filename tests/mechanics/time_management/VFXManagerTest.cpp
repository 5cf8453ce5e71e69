/*
 * Checks which objects pulse, and how their scale moves, when the bus is told that a worker got a
 * target. The fixture puts a bus and an effects manager in one world, hands the bus to the manager
 * and runs a step before a test raises OnOperativeTargetAdded itself. Results are read from
 * outside, as the number of tweens on an object and its local scale, so a target and its items
 * must be in place before the event is raised.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_VFXManager.h"

namespace {

using TimeManagement::Item;
using TimeManagement::OperativeTarget;

// The effects manager listening to the test's bus (the registry's find is not what is tested).
class BusVFXManager : public TimeManagement::TM_VFXManager {
public:
    // Borrowed from the world; null until SetUp assigns it, which has to come before the first
    // step.
    TimeManagement::TM_EventManager* bus = nullptr;

protected:
    TimeManagement::TM_EventManager* EventBus() const override { return bus; }
};

// The bus and the effects manager, started; targets with items on them.
class TmPulseTest : public coretest::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        bus_ = world_->CreateObject("TM_EventManager")->AddComponent<TimeManagement::TM_EventManager>();
        world_->CreateObject("TM_VFXManager")->AddComponent<BusVFXManager>()->bus = bus_;
        Steps(1);
    }
    OperativeTarget* Target(const std::string& name, bool forcePulse) {
        auto* target = world_->CreateObject(name)->AddComponent<OperativeTarget>();
        target->forcePulseOnClick = forcePulse;
        return target;
    }
    engine::GameObject* ItemOn(engine::GameObject* parent, const std::string& name, bool onCooker = false, bool active = true) {
        engine::GameObject* object = world_->CreateObject(name, parent);
        object->AddComponent<Item>();
        if (onCooker) object->AddComponent<TimeManagement::ItemCooker>();
        object->SetActive(active);
        return object;
    }
    // Exactly one tween is asked for, so an object with two stacked pulses fails this check just
    // as one with none does.
    static bool Pulsing(engine::GameObject* object) { return engine::Tween::Count(object) == 1; }

    TimeManagement::TM_EventManager* bus_ = nullptr;
};

TEST_F(TmPulseTest, ATargetThatAsksForItPulsesAloneElseItsActiveItemsThatAreNoCookersPulse) {
    struct Case {
        const char* name;
        bool forcePulse;
        bool targetPulses;
    };
    // Both cases run in one world and build the same four items. With "forced" the target alone
    // gets a tween; with "items" it gets none, while A and B get one each.
    for (const Case& c : {Case{"forced", true, true}, Case{"items", false, false}}) {
        OperativeTarget* target = Target(c.name, c.forcePulse);
        engine::GameObject* self = target->gameObject();
        engine::GameObject* a = ItemOn(self, "A");
        engine::GameObject* b = ItemOn(world_->CreateObject("Tray", self), "B");  // deeper down counts too
        engine::GameObject* cooked = ItemOn(self, "OnCooker", true);
        engine::GameObject* hidden = ItemOn(self, "Hidden", false, false);
        bus_->OnOperativeTargetAdded(target, nullptr);
        EXPECT_EQ(Pulsing(self), c.targetPulses) << c.name;
        EXPECT_EQ(Pulsing(a), !c.forcePulse) << c.name;
        EXPECT_EQ(Pulsing(b), !c.forcePulse) << c.name;
        // These two stay still in both rounds: one item shares its object with a cooker, the other
        // is inactive.
        EXPECT_FALSE(Pulsing(cooked)) << c.name;
        EXPECT_FALSE(Pulsing(hidden)) << c.name;
    }
}

TEST_F(TmPulseTest, APulseShrinksByAFifteenthForASecondAndSpringsBack) {
    OperativeTarget* target = Target("Stand", true);
    engine::GameObject* object = target->gameObject();
    object->GetTransform().SetLocalScale({2, 2, 1});  // a pulse starts from scale 1
    bus_->OnOperativeTargetAdded(target, nullptr);
    EXPECT_EQ(object->GetTransform().LocalScale(), (engine::Vec3{1, 1, 1}));
    float smallest = 1;
    // Thirty steps of 1/60 s cover the first half second. The smallest scale seen must lie below
    // 1, which proves movement, but not under 0.85, with 0.0001 left for float rounding.
    for (int i = 0; i < 30; ++i) {
        world_->Step(1.0f / 60.0f);
        smallest = std::min(smallest, object->GetTransform().LocalScale().x);
        EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, object->GetTransform().LocalScale().y);
    }
    EXPECT_LT(smallest, 1.0f);
    EXPECT_GE(smallest, 1.0f - 0.15f - 1e-4f);
    Steps(45);  // past one second
    EXPECT_FALSE(Pulsing(object));
    EXPECT_EQ(object->GetTransform().LocalScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(TmPulseTest, SendingAWorkerTwiceRestartsThePulseAndNothingElseHappens) {
    OperativeTarget* target = Target("Maker", false);
    engine::GameObject* item = ItemOn(target->gameObject(), "Cup");
    bus_->OnOperativeTargetAdded(target, nullptr);
    Steps(10);
    bus_->OnOperativeTargetAdded(target, nullptr);
    // Ten steps in, the cup is part way through its first pulse. One tween and a scale of 1 right
    // after the second call show that the old pulse was replaced and the scale reset, with no
    // second tween laid over the first.
    EXPECT_EQ(engine::Tween::Count(item), 1);
    EXPECT_EQ(item->GetTransform().LocalScale(), (engine::Vec3{1, 1, 1}));
    // A target with nothing on it, or none at all, makes nothing pulse.
    OperativeTarget* bare = Target("Bare", false);
    bus_->OnOperativeTargetAdded(bare, nullptr);
    bus_->OnOperativeTargetAdded(nullptr, nullptr);
    EXPECT_FALSE(Pulsing(bare->gameObject()));
}

}  // namespace
