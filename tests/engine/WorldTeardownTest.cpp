#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "TestComponents.h"
#include "engine/core/World.h"

namespace {

// A component destroyed in the last frame of a world is still queued when the world goes;
// tearing the world down must not touch it after its scene has freed it.
TEST(WorldTeardownTest, ComponentQueuedForDestroyWhenTheWorldGoes) {
    enginetest::Journal().clear();
    {
        engine::World world;
        auto* go = world.CreateObject("Holder");
        auto* rec = go->AddComponent<enginetest::Recorder>();
        rec->label = "R";
        world.Destroy(rec);
    }
    const auto& j = enginetest::Journal();
    EXPECT_EQ(std::count(j.begin(), j.end(), "R.OnDestroy"), 1);
}

// Worlds may end in any order: the current world is always the newest one still alive, never
// one that has ended.
TEST(WorldTeardownTest, TheCurrentWorldIsTheNewestStillAliveWhateverOrderWorldsEnd) {
    struct Case {
        const char* label;
        std::vector<int> endOrder;  // of worlds 0, 1, 2, made in that order
        std::vector<int> currentAfter;  // after each ending; -1: the world current before them
    };
    const Case cases[] = {
        {"newest first", {2, 1, 0}, {1, 0, -1}},
        {"oldest first", {0, 1, 2}, {2, 2, -1}},
        {"the middle, then the newest", {1, 2, 0}, {2, 0, -1}},
        {"the middle, then the oldest", {1, 0, 2}, {2, 2, -1}},
        {"the oldest, then the newest", {0, 2, 1}, {2, 1, -1}},
        {"the newest, then the oldest", {2, 0, 1}, {1, 1, -1}},
    };
    engine::World* const before = engine::World::CurrentOrNull();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::array<std::unique_ptr<engine::World>, 3> worlds;
        std::array<engine::World*, 3> made{};
        for (size_t i = 0; i < worlds.size(); ++i) {
            worlds[i] = std::make_unique<engine::World>();
            made[i] = worlds[i].get();
            EXPECT_EQ(engine::World::CurrentOrNull(), made[i]);
        }
        for (size_t step = 0; step < c.endOrder.size(); ++step) {
            worlds[c.endOrder[step]].reset();
            const int expected = c.currentAfter[step];
            EXPECT_EQ(engine::World::CurrentOrNull(), expected < 0 ? before : made[expected]) << "after ending world " << c.endOrder[step];
        }
        // A world made after them all is current, and ending it leaves the one before.
        {
            engine::World later;
            EXPECT_EQ(&engine::World::Current(), &later);
        }
        EXPECT_EQ(engine::World::CurrentOrNull(), before);
    }
}

}  // namespace
