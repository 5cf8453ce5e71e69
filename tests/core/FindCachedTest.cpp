/*
 * Checks the cached find whose memory lives in a FindSlot held by the caller, and the variant for
 * interfaces that needs no slot. A find records either its result or a miss in the slot, and
 * MissedIn tells whether that miss still stands, so the tests can see it end before the next find
 * runs. In contrast to a find that includes inactive objects, a component counts here only while
 * it is enabled and its object is active in the hierarchy.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/FindCached.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

class Sought : public engine::Component {};
class DerivedSought : public Sought {};
class Other : public engine::Component {};
// An interface that is not itself a component. It is implemented below on two unrelated component
// classes, so finding it cannot rely on one common class.
class Marker {
public:
    virtual ~Marker() = default;
};
class Marked : public engine::Component, public Marker {};
class OtherMarked : public Other, public Marker {};

// A world with the slots of two cached finds: one of a class, one of an interface.
struct Finds {
    engine::World world;
    Root::FindSlot<Sought> slot;
    // Marker does not derive from Component, so the slot is typed by the component base and the
    // interface is named in the call instead.
    Root::FindSlot<engine::Component> markerSlot;

    engine::GameObject* Make(const std::string& name) { return world.CreateObject(name); }
};

// The framework builds a new fixture for each test, so each starts with an empty world and unused
// slots.
struct FindCachedTest : ::testing::Test, Finds {};

TEST_F(FindCachedTest, AMissHoldsWhileOnlyUnrelatedComponentsArrive) {
    EXPECT_EQ(Root::FindCached(slot), nullptr);
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* o = Make("other" + std::to_string(i));
        o->AddComponent<Other>();
        o->SetActive(false);
        o->SetActive(true);
        ASSERT_TRUE(slot.MissedIn(world)) << "after unrelated change " << i;
    }
    EXPECT_EQ(Root::FindCached(slot), nullptr);
    // The interface's miss is apart: a component of the class is no implementer.
    EXPECT_EQ(Root::FindCached<Marker>(markerSlot), nullptr);
    Make("sought")->AddComponent<Sought>();
    // The arrival ends only the miss it can answer: Sought does not implement Marker, so that miss
    // stands. The other is over as soon as the component is added, before any new find.
    EXPECT_TRUE(markerSlot.MissedIn(world));
    EXPECT_FALSE(slot.MissedIn(world));
}

// Every way a component of the kind can become findable ends the miss.
TEST(FindCachedKinds, AMissEndsWhenOneOfTheKindBecomesFindable) {
    struct Case {
        const char* name;
        std::function<Sought*(Finds&)> arrive;
    };
    const Case cases[] = {
        {"added", [](Finds& t) { return t.Make("a")->AddComponent<Sought>(); }},
        {"derived added", [](Finds& t) -> Sought* { return t.Make("a")->AddComponent<DerivedSought>(); }},
        {"enabled",
         [](Finds& t) {
             auto* s = t.Make("a")->AddComponent<Sought>();
             s->SetEnabled(false);
             // A disabled component is still a miss. Asking here records that miss anew, so it is
             // the enabling that must end it, not the earlier adding.
             EXPECT_EQ(Root::FindCached(t.slot), nullptr);
             s->SetEnabled(true);
             return s;
         }},
        {"object activated",
         [](Finds& t) {
             engine::GameObject* o = t.Make("a");
             o->SetActive(false);
             auto* s = o->AddComponent<Sought>();
             EXPECT_EQ(Root::FindCached(t.slot), nullptr);
             o->SetActive(true);
             return s;
         }},
        {"moved under an active parent",
         [](Finds& t) {
             engine::GameObject* off = t.Make("off");
             off->SetActive(false);
             engine::GameObject* child = t.Make("child");
             child->SetParent(off, false);
             auto* s = child->AddComponent<Sought>();
             EXPECT_EQ(Root::FindCached(t.slot), nullptr);
             // Neither the child nor its component is touched directly; the child becomes active
             // only because its new parent is.
             child->SetParent(t.Make("on"), false);
             return s;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world and slots, so that a component left by one case cannot
        // answer the next.
        Finds t;
        EXPECT_EQ(Root::FindCached(t.slot), nullptr);
        Sought* arrived = c.arrive(t);
        EXPECT_EQ(Root::FindCached(t.slot), arrived);
    }
}

TEST_F(FindCachedTest, AnInterfaceMissEndsWithAnImplementerOfAnyClass) {
    EXPECT_EQ(Root::FindCached<Marker>(markerSlot), nullptr);
    Make("m")->AddComponent<Marked>();
    EXPECT_NE(Root::FindCached<Marker>(markerSlot), nullptr);
    // The first slot already holds a find, so a fresh one is needed to record a miss of its own
    // once the implementer is gone.
    Root::FindSlot<engine::Component> again;
    world.Destroy(&world.FindObjectOfType<Marked>()->GetGameObject());
    world.Step(0.0f);
    EXPECT_EQ(Root::FindCached<Marker>(again), nullptr);
    auto* other = Make("o")->AddComponent<OtherMarked>();
    // The cast matters, as the Marker part of the object may sit at another address than the
    // component itself.
    EXPECT_EQ(Root::FindCached<Marker>(again), static_cast<Marker*>(other));
}

// A component of a class already weighed against older misses is still weighed against a newer one.
TEST_F(FindCachedTest, AClassSeenBeforeAMissStillEndsIt) {
    Root::FindSlot<Other> otherSlot;
    EXPECT_EQ(Root::FindCached(slot), nullptr);
    Make("first")->AddComponent<OtherMarked>();
    // OtherMarked is no Sought, so this miss survives its arrival. The class has now been seen
    // once, before the two later misses are recorded.
    EXPECT_TRUE(slot.MissedIn(world));
    Root::FindSlot<engine::Component> fresh;
    world.Destroy(&world.FindObjectOfType<OtherMarked>()->GetGameObject());
    world.Step(0.0f);
    EXPECT_EQ(Root::FindCached<Marker>(fresh), nullptr);
    EXPECT_EQ(Root::FindCached(otherSlot), nullptr);
    // The second object of the same class must end both newer misses, one through the interface
    // and one through its base class Other, while the oldest still holds.
    auto* second = Make("second")->AddComponent<OtherMarked>();
    EXPECT_EQ(Root::FindCached<Marker>(fresh), static_cast<Marker*>(second));
    EXPECT_EQ(Root::FindCached(otherSlot), second);
    EXPECT_TRUE(slot.MissedIn(world));
}

TEST_F(FindCachedTest, ADestroyedFindIsForgottenAndTheNextOneFound) {
    auto* first = Make("first")->AddComponent<Sought>();
    auto* second = Make("second")->AddComponent<Sought>();
    EXPECT_EQ(Root::FindCached(slot), first);
    world.Destroy(&first->GetGameObject());
    // No step has run since the destruction: a destroyed component stops being an answer at once,
    // not at the end of the frame.
    EXPECT_EQ(Root::FindCached(slot), second);
    // This destroys the component alone, where the call above destroyed a whole object.
    world.Destroy(second);
    EXPECT_EQ(Root::FindCached(slot), nullptr);
    world.Step(0.0f);
    EXPECT_EQ(Root::FindCached(slot), nullptr);
    auto* third = Make("third")->AddComponent<Sought>();
    EXPECT_EQ(Root::FindCached(slot), third);
}

// The per-world interface find keeps its cast only while its find lives.
TEST_F(FindCachedTest, AKeptInterfaceFindAnswersAsTheInterfaceUntilItIsGone) {
    EXPECT_EQ(Root::FindInterfaceOnce<Marker>(), nullptr);
    auto* first = Make("first")->AddComponent<OtherMarked>();
    EXPECT_EQ(Root::FindInterfaceOnce<Marker>(), static_cast<Marker*>(first));
    // Asking twice checks that the remembered answer gives the same interface pointer as the
    // search did.
    EXPECT_EQ(Root::FindInterfaceOnce<Marker>(), static_cast<Marker*>(first));
    auto* second = Make("second")->AddComponent<Marked>();
    world.Destroy(&first->GetGameObject());
    world.Step(0.0f);
    EXPECT_EQ(Root::FindInterfaceOnce<Marker>(), static_cast<Marker*>(second));
    world.Destroy(&second->GetGameObject());
    world.Step(0.0f);
    EXPECT_EQ(Root::FindInterfaceOnce<Marker>(), nullptr);
}

// A miss is a miss in its own world: another world searches for itself.
TEST_F(FindCachedTest, AMissBelongsToItsWorld) {
    EXPECT_EQ(Root::FindCached(slot), nullptr);
    {
        engine::World other;
        auto* there = other.CreateObject("there")->AddComponent<Sought>();
        // The same slot is used in both worlds, so the miss it carries from the first must not be
        // taken as an answer for this one.
        EXPECT_EQ(Root::FindCached(slot), there);
        other.Destroy(&there->GetGameObject());
    }
}

}  // namespace
