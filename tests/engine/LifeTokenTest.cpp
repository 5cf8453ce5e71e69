#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "TestComponents.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Liveness tokens are made when first asked for: whenever that is, what holds one must read
// the object as it is.
enum class Taken { BeforeDestroy, AfterDestroy, Never };
enum class Target { Object, Component };
enum class Gone { Destroyed, Unloaded };

struct TokenCase {
    const char* name;
    Taken taken;
    Target target;
    Gone gone;
};

class TokenTiming : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenTiming, WeakAndOwnedHandlersFollowTheObject) {
    const TokenCase& c = GetParam();
    World world;
    Scene& scene = world.CreateScene("level");
    world.SetActiveScene(&scene);
    GameObject* o = world.CreateObject("Holder");
    auto* rec = o->AddComponent<enginetest::Recorder>();
    Object* target = c.target == Target::Object ? static_cast<Object*>(o) : rec;

    Weak<Object> before;
    Event<> event;
    int calls = 0;
    if (c.taken == Taken::BeforeDestroy) {
        before.Reset(target);
        event.Add(target, [&] { ++calls; });
        EXPECT_EQ(before.Get(), target);
        EXPECT_EQ(&target->Life(), &target->Life()) << "one token per object";
        event.Raise();
        EXPECT_EQ(calls, 1);
    }

    if (c.gone == Gone::Destroyed) {
        if (c.target == Target::Object) world.Destroy(o);
        else world.Destroy(rec);
        // Memory stays until the frame ends: a token asked for now is born dead.
        if (c.taken == Taken::AfterDestroy) {
            before.Reset(target);
            event.Add(target, [&] { ++calls; });
        }
        EXPECT_FALSE(target->IsAlive());
        EXPECT_FALSE(before.IsAlive());
        event.Raise();
        world.Step(1.0f / 60);
    } else {
        world.UnloadScene(&scene);
        event.Raise();
    }
    EXPECT_EQ(before.Get(), nullptr);
    EXPECT_EQ(before.WasSet(), c.taken != Taken::Never);
    EXPECT_EQ(calls, c.taken == Taken::BeforeDestroy ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TokenTiming,
                         ::testing::Values(TokenCase{"ObjectTakenEarlyDestroyed", Taken::BeforeDestroy, Target::Object, Gone::Destroyed},
                                           TokenCase{"ComponentTakenEarlyDestroyed", Taken::BeforeDestroy, Target::Component, Gone::Destroyed},
                                           TokenCase{"ObjectTakenWhileDying", Taken::AfterDestroy, Target::Object, Gone::Destroyed},
                                           TokenCase{"ComponentTakenWhileDying", Taken::AfterDestroy, Target::Component, Gone::Destroyed},
                                           TokenCase{"ObjectNeverTakenDestroyed", Taken::Never, Target::Object, Gone::Destroyed},
                                           TokenCase{"ObjectTakenEarlyUnloaded", Taken::BeforeDestroy, Target::Object, Gone::Unloaded},
                                           TokenCase{"ComponentTakenEarlyUnloaded", Taken::BeforeDestroy, Target::Component, Gone::Unloaded}),
                         [](const auto& info) { return std::string(info.param.name); });

// A child's token, asked for while its parent is destroyed, reads dead with the tree.
TEST(LifeToken, ChildrenOfADestroyedTreeReadDead) {
    World world;
    GameObject* root = world.CreateObject("Root");
    GameObject* child = world.CreateObject("Child", root);
    auto* rec = child->AddComponent<enginetest::Recorder>();
    Weak<enginetest::Recorder> early(rec);
    world.Destroy(root);
    Weak<GameObject> late(child);
    EXPECT_FALSE(early.IsAlive());
    EXPECT_FALSE(late.IsAlive());
    EXPECT_FALSE(Weak<enginetest::Recorder>(rec).IsAlive());
    world.Step(1.0f / 60);
}

// Another thread asks for tokens while the world's thread destroys their objects: every
// token ends up dead, whichever side got there first. Objects stay in memory until the
// frame ends, which is after the thread is joined.
TEST(LifeToken, TokensMadeOnAnotherThreadDuringDestroysEndDead) {
    constexpr int kObjects = 3000;
    for (int round = 0; round < 4; ++round) {
        World world;
        std::vector<GameObject*> objects;
        std::vector<Component*> components;
        for (int i = 0; i < kObjects; ++i) {
            objects.push_back(world.CreateObject("o"));
            components.push_back(objects.back()->AddComponent<enginetest::Recorder>());
        }
        std::vector<std::shared_ptr<LifeToken>> tokens(2 * kObjects);
        std::atomic<bool> go{false};
        std::thread taker([&] {
            while (!go.load()) {
            }
            // From the far end, so the two sides meet in the middle.
            for (int i = kObjects - 1; i >= 0; --i) {
                tokens[2 * i] = objects[i]->Life();
                tokens[2 * i + 1] = components[i]->Life();
            }
        });
        go.store(true);
        for (int i = 0; i < kObjects; ++i) {
            if (i % 2) world.Destroy(components[i]);
            world.Destroy(objects[i]);
        }
        taker.join();
        for (int i = 0; i < 2 * kObjects; ++i) {
            ASSERT_TRUE(tokens[i]) << i;
            ASSERT_FALSE(tokens[i]->alive.load()) << "round " << round << ", token " << i;
        }
        world.Step(1.0f / 60);
    }
}

}  // namespace
