#include <gtest/gtest.h>

#include <memory>

#include "core/FindCached.h"
#include "core/Reach.h"
#include "core/Services.h"
#include "core/WithoutInit.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

class Manager : public engine::Component {};

class Provided {
public:
    virtual ~Provided() = default;
};
struct ProvidedImpl : Provided {};

class Implemented {
public:
    virtual ~Implemented() = default;
};
class Implementer : public engine::Component, public Implemented {};

class Readied : public engine::Component {
public:
    void Init() { ++inits; }
    int inits = 0;
};

struct Counter {
    int value = 0;
};
class Counted {
public:
    virtual ~Counted() = default;
};

}  // namespace

template <>
struct Root::Lookup<Implemented> : Root::FoundInScenes<Implemented> {};
template <>
struct Root::Lookup<Readied> : Root::FoundAndReady<Readied> {};
// A world-owned object always there answers by reference.
template <>
struct Root::Lookup<Counted> {
    static Counter& Find() { return Root::Service<Counter>(); }
};

namespace {

engine::GameObject* Make(engine::World& world, const char* name) { return world.CreateObject(name); }

void Drop(engine::World& world, engine::Component* component) {
    world.Destroy(&component->GetGameObject());
    world.Step(0.0f);
}

// A component is the world's cached find: the same slot as FindCachedOnce, its miss kept until
// one of the kind arrives, found again once the kept one is gone.
TEST(Reach, AComponentIsTheWorldsCachedFindWithItsMiss) {
    engine::World world;
    EXPECT_EQ(Root::Reach<Manager>(), nullptr);
    EXPECT_TRUE(Root::Services::Of(world).Get<Root::FindSlot<Manager>>().MissedIn(world));
    Make(world, "other")->AddComponent<Readied>();
    EXPECT_TRUE(Root::Services::Of(world).Get<Root::FindSlot<Manager>>().MissedIn(world));
    auto* first = Make(world, "m1")->AddComponent<Manager>();
    EXPECT_EQ(Root::Reach<Manager>(), first);
    EXPECT_EQ(Root::FindCachedOnce<Manager>(), first);
    auto* second = Make(world, "m2")->AddComponent<Manager>();
    EXPECT_EQ(Root::Reach<Manager>(), first) << "the kept find answers while it lives";
    Drop(world, first);
    EXPECT_EQ(Root::Reach<Manager>(), second);
}

// Each kind of lookup answers from the current world only.
TEST(Reach, EachKindAnswersForItsOwnWorld) {
    struct Case {
        const char* name;
        void (*give)(engine::World&);
        bool (*found)();
    };
    static ProvidedImpl impl;
    const Case cases[] = {
        {"component", [](engine::World& w) { Make(w, "m")->AddComponent<Manager>(); },
         [] { return Root::Reach<Manager>() != nullptr; }},
        {"provided interface", [](engine::World&) { Root::Provide<Provided>(&impl); },
         [] { return Root::Reach<Provided>() == &impl; }},
        {"interface found in the scenes", [](engine::World& w) { Make(w, "i")->AddComponent<Implementer>(); },
         [] { return Root::Reach<Implemented>() != nullptr; }},
        {"found and readied", [](engine::World& w) { Make(w, "r")->AddComponent<Readied>(); },
         [] { return Root::Reach<Readied>() != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto first = std::make_unique<engine::World>();
        EXPECT_FALSE(c.found());
        c.give(*first);
        EXPECT_TRUE(c.found());
        {
            engine::World second;
            EXPECT_FALSE(c.found()) << "a newer world has its own";
        }
        EXPECT_TRUE(c.found()) << "the first world is current again";
        first.reset();
        engine::World third;
        EXPECT_FALSE(c.found()) << "gone with its world";
    }
}

TEST(Reach, AProvidedInterfaceIsWithdrawnOnlyByItsImplementation) {
    engine::World world;
    ProvidedImpl a, b;
    Root::Provide<Provided>(&a);
    Root::Withdraw<Provided>(&b);
    EXPECT_EQ(Root::Reach<Provided>(), &a);
    Root::Withdraw<Provided>(&a);
    EXPECT_EQ(Root::Reach<Provided>(), nullptr);
}

// A manager that needs its Init is initialised on every new find, once per find, and the
// plain find of the class keeps a slot of its own that initialises nothing.
TEST(Reach, AReadiedManagerRunsItsInitOncePerNewFind) {
    engine::World world;
    auto* first = Make(world, "r1")->AddComponent<Readied>();
    EXPECT_EQ(Root::FindCachedOnce<Readied>(), first);
    EXPECT_EQ(first->inits, 0);
    EXPECT_EQ(Root::Reach<Readied>(), first);
    EXPECT_EQ(Root::Reach<Readied>(), first);
    EXPECT_EQ(first->inits, 1);
    Drop(world, first);
    auto* second = Make(world, "r2")->AddComponent<Readied>();
    EXPECT_EQ(Root::Reach<Readied>(), second);
    EXPECT_EQ(second->inits, 1);
}

// For a caller inside the manager's own work: the plain find's slot, never an Init, whether or
// not the readied lookup found it first.
TEST(Reach, WithoutInitIsTheReadiedManagersPlainFind) {
    engine::World world;
    EXPECT_EQ(Root::Reach<Root::WithoutInit<Readied>>(), nullptr);
    auto* first = Make(world, "r1")->AddComponent<Readied>();
    EXPECT_EQ(Root::Reach<Root::WithoutInit<Readied>>(), first);
    EXPECT_EQ(Root::FindCachedOnce<Readied>(), first);
    EXPECT_EQ(first->inits, 0);
    EXPECT_EQ(Root::Reach<Readied>(), first);
    EXPECT_EQ(Root::Reach<Root::WithoutInit<Readied>>(), first);
    EXPECT_EQ(first->inits, 1);
    Drop(world, first);
    auto* second = Make(world, "r2")->AddComponent<Readied>();
    EXPECT_EQ(Root::Reach<Root::WithoutInit<Readied>>(), second);
    EXPECT_EQ(second->inits, 0);
}

TEST(Reach, AWorldOwnedObjectAnswersByReferenceAndEndsWithItsWorld) {
    {
        engine::World world;
        Counter& counter = Root::Reach<Counted>();
        counter.value = 3;
        EXPECT_EQ(&Root::Reach<Counted>(), &counter);
        EXPECT_EQ(Root::Reach<Counted>().value, 3);
    }
    engine::World next;
    EXPECT_EQ(Root::Reach<Counted>().value, 0);
}

}  // namespace
