/*
 * Checks the cached find that also sees inactive objects and disabled components. The call takes
 * neither a slot nor a world, so what it remembers outlives a single call, and the tests build
 * fresh worlds to control it. The pattern is to ask once so that a miss is recorded, change the
 * world, and ask again, comparing the answer with the very component that was added.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/FindCachedIncludingInactive.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

class InactiveKept : public engine::Component {};
class DerivedInactiveKept : public InactiveKept {};
class NotInactiveKept : public engine::Component {};

// A miss is asked every frame by the registries of a mechanic that is not loaded: it must hold
// through unrelated changes of the tree, and end however a component of the kind joins.
TEST(FindCachedIncludingInactive, AMissHoldsThroughUnrelatedChanges) {
    engine::World world;
    EXPECT_EQ(Root::FindCachedOnceIncludingInactive<InactiveKept>(), nullptr);
    // The generation is compared later to prove that the tree really did change. Without that, the
    // second find could pass merely because nothing had happened since the first.
    const uint64_t before = world.Generation();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* o = world.CreateObject("other" + std::to_string(i));
        o->AddComponent<NotInactiveKept>();
        o->SetActive(false);
    }
    ASSERT_NE(world.Generation(), before);
    EXPECT_EQ(Root::FindCachedOnceIncludingInactive<InactiveKept>(), nullptr);
    auto* kept = world.CreateObject("kept")->AddComponent<InactiveKept>();
    EXPECT_EQ(Root::FindCachedOnceIncludingInactive<InactiveKept>(), kept);
}

TEST(FindCachedIncludingInactive, AMissEndsWhenOneOfTheKindJoinsTheWorld) {
    struct Case {
        const char* name;
        std::function<InactiveKept*(engine::World&)> arrive;
    };
    const Case cases[] = {
        {"added to an active object", [](engine::World& w) { return w.CreateObject("a")->AddComponent<InactiveKept>(); }},
        {"derived, added", [](engine::World& w) -> InactiveKept* { return w.CreateObject("a")->AddComponent<DerivedInactiveKept>(); }},
        {"added to an inactive object",
         [](engine::World& w) {
             // The object is switched off before the component joins, so the component is never
             // active and must end the miss by its arrival alone.
             engine::GameObject* o = w.CreateObject("off");
             o->SetActive(false);
             return o->AddComponent<InactiveKept>();
         }},
        {"added under an inactive parent",
         [](engine::World& w) {
             engine::GameObject* off = w.CreateObject("off");
             off->SetActive(false);
             engine::GameObject* child = w.CreateObject("child");
             child->SetParent(off, false);
             return child->AddComponent<InactiveKept>();
         }},
        {"added disabled",
         [](engine::World& w) {
             auto* k = w.CreateObject("a")->AddComponent<InactiveKept>();
             k->SetEnabled(false);
             return k;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        // This find has to come before the arrival: it records the miss that the case must end.
        // Without it the case would test only a first search.
        EXPECT_EQ(Root::FindCachedOnceIncludingInactive<InactiveKept>(), nullptr);
        InactiveKept* arrived = c.arrive(world);
        EXPECT_EQ(Root::FindCachedOnceIncludingInactive<InactiveKept>(), arrived);
    }
}

TEST(FindCachedIncludingInactive, ADestroyedFindIsForgottenAndAMissBelongsToItsWorld) {
    engine::World world;
    auto* first = world.CreateObject("first")->AddComponent<InactiveKept>();
    EXPECT_EQ(Root::FindCachedOnceIncludingInactive<InactiveKept>(), first);
    world.Destroy(&first->GetGameObject());
    // A step of zero length lets the world finish the destruction without advancing time.
    world.Step(0.0f);
    EXPECT_EQ(Root::FindCachedOnceIncludingInactive<InactiveKept>(), nullptr);
    {
        // The outer world is still alive and has just recorded a miss, yet the call must now
        // answer for the newer world.
        engine::World other;
        auto* there = other.CreateObject("there")->AddComponent<InactiveKept>();
        EXPECT_EQ(Root::FindCachedOnceIncludingInactive<InactiveKept>(), there);
        other.Destroy(&there->GetGameObject());
    }
}

}  // namespace
