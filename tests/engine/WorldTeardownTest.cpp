#include <gtest/gtest.h>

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

}  // namespace
