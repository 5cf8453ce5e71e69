// The workshop's walking graph as its scene file lays it out: every target can be walked to
// from every node, the bench target seats at its stool, and the story grid is in place.
#include <gtest/gtest.h>

#include <string>

#include "PathFixture.h"
#include "boot/CoreComponents.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFiles.h"
#include "story/Chair.h"
#include "story/StoryGrid.h"

namespace {

// The scene is loaded afresh for each test. A failed load is fatal in SetUp, so the test body does
// not run on a world without the workshop.
class WorkshopPathsTest : public storytest::PathFixture {
protected:
    void SetUp() override {
        PathFixture::SetUp();
        ASSERT_TRUE(LoadSampleScene("4_workshop"));
    }
};

TEST_F(WorkshopPathsTest, EveryTargetCanBeWalkedToFromEveryNode) {
    auto* graph = world->FindObjectOfType<Root::NodeGraph>();
    ASSERT_NE(graph, nullptr);
    // The exact counts keep the loops below from passing on an empty graph. Adding a node or a
    // target to the scene means changing them.
    ASSERT_EQ(graph->Nodes().size(), 7u);
    const auto targets = world->FindObjectsOfType<Root::ROOT_PathTarget>();
    ASSERT_EQ(targets.size(), 5u);
    for (Root::ROOT_PathTarget* target : targets) {
        ASSERT_NE(target->guides, nullptr) << target->GetGameObject().Name();
        for (Root::Node* node : graph->Nodes()) {
            // A target's own node is the end of the walk and is left out. With that node among the
            // seven, six starts are checked per target, 30 in all.
            if (node == target->node.Get()) continue;
            EXPECT_TRUE(target->GuideDistance(node).has_value()) << node->GetGameObject().Name() << " -> " << target->GetGameObject().Name();
        }
    }
}

TEST_F(WorkshopPathsTest, TheBenchSeatsAtItsStoolAndTheGridIsPlaced) {
    engine::GameObject* bench = world->FindByName("bench");
    ASSERT_NE(bench, nullptr);
    auto* target = bench->GetComponent<Root::ROOT_PathTarget>();
    ASSERT_NE(target->seat.Get(), nullptr);
    EXPECT_EQ(target->StandPosition(), target->seat->GetTransform().Position());
    ASSERT_NE(world->FindObjectOfType<Root::StoryGrid>(), nullptr);
    // The last argument is an output: it stays null when the name is a grid cell such as "M13",
    // and receives the target when the name is one, such as "door". A position is returned in both
    // cases.
    Root::ROOT_PathTarget* found = nullptr;
    const auto middle = Root::StoryGrid::TeleportPosition("M13", "4_workshop", found);
    ASSERT_TRUE(middle.has_value());
    EXPECT_EQ(found, nullptr);
    EXPECT_NEAR(middle->x, -0.6f, 1e-4f);
    EXPECT_NEAR(middle->y, 0.0f, 1e-4f);
    const auto door = Root::StoryGrid::TeleportPosition("door", "", found);
    ASSERT_TRUE(door.has_value());
    EXPECT_EQ(found, world->FindByName("door")->GetComponent<Root::ROOT_PathTarget>());
}

}  // namespace
