// The café's scene as its file lays it out: a scene row can switch it, every target can be
// walked to from every node, the table seats at its chair, and whoever stands on the floor
// draws over the room behind: walls and floor under everyone, the counter over the barista
// behind it and under the guest before it.
#include <gtest/gtest.h>

#include <string>

#include "PathFixture.h"
#include "boot/CoreComponents.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneFiles.h"
#include "story/Chair.h"
#include "story/SimpleTogglable.h"

namespace {

class CafePathsTest : public storytest::PathFixture {
protected:
    void SetUp() override {
        PathFixture::SetUp();
        ASSERT_TRUE(LoadSampleScene("1_cafe"));
    }

    Root::ROOT_PathTarget* TargetNamed(const std::string& name) {
        engine::GameObject* object = world->FindByName(name);
        return object ? object->GetComponent<Root::ROOT_PathTarget>() : nullptr;
    }
};

// The scene row's togglable is the wrapper the scenes manager puts round the loaded scene; one
// on the root too was a second togglable of the scene's name.
TEST_F(CafePathsTest, TheRootIsTheSceneRowsNameAndLeavesTheTogglableToTheWrapper) {
    engine::GameObject* root = world->FindByName("1_cafe");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(root->GetComponent<Root::SimpleTogglable>(), nullptr);
}

TEST_F(CafePathsTest, EveryTargetCanBeWalkedToFromEveryNode) {
    auto* graph = world->FindObjectOfType<Root::NodeGraph>();
    ASSERT_NE(graph, nullptr);
    const auto targets = world->FindObjectsOfType<Root::ROOT_PathTarget>();
    for (const char* name : {"door", "counter", "table", "bar"}) EXPECT_NE(TargetNamed(name), nullptr) << name;
    for (Root::ROOT_PathTarget* target : targets) {
        ASSERT_NE(target->guides, nullptr) << target->GetGameObject().Name();
        for (Root::Node* node : graph->Nodes()) {
            if (node == target->node.Get()) continue;
            EXPECT_TRUE(target->GuideDistance(node).has_value()) << node->GetGameObject().Name() << " -> " << target->GetGameObject().Name();
        }
    }
}

TEST_F(CafePathsTest, TheTableSeatsAtItsChair) {
    Root::ROOT_PathTarget* table = TargetNamed("table");
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->seat.Get(), nullptr);
    EXPECT_EQ(table->seat->GetGameObject().Name(), "TableChair");
    EXPECT_EQ(table->StandPosition(), table->seat->GetTransform().Position());
    // The sitter's legs tuck under the table: the seat is in front of the table, its target
    // on the walking line below it.
    const engine::Vec3 seat = table->seat->GetTransform().Position();
    ASSERT_NE(world->FindByName("Table"), nullptr);
    EXPECT_LT(seat.z, world->FindByName("Table")->GetTransform().Position().z);
    EXPECT_LT(table->node->GetTransform().Position().y, seat.y);
}

// An actor stands at its target with the target node's depth, or sits a little in front of
// its seat, and draws in sorting order 0. What it must draw over, and what must draw over it.
TEST_F(CafePathsTest, ActorsAtTheTargetsDrawBetweenTheRightThings) {
    auto depthAt = [&](const std::string& name) {
        const Root::ROOT_PathTarget* target = TargetNamed(name);
        if (!target) {
            ADD_FAILURE() << "no target " << name;
            return 0.0f;
        }
        return target->seat ? target->seat->SitPosition().z : target->StandPosition().z;
    };
    auto drawsBefore = [&](const std::string& object, float actorDepth) {
        engine::GameObject* found = world->FindByName(object);
        auto* sprite = found ? found->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!sprite) {
            ADD_FAILURE() << object << " is not a sprite of the scene";
            return false;
        }
        if (sprite->sortingOrder != 0) return sprite->sortingOrder < 0;
        return sprite->GetTransform().Position().z > actorDepth;
    };
    struct Case {
        const char* target;
        const char* object;
        bool actorInFront;
    };
    for (const Case& c : {Case{"door", "Wall", true}, Case{"door", "Floor", true}, Case{"door", "Door", true},
                          Case{"counter", "Counter", true}, Case{"counter", "Register", true}, Case{"counter", "CoffeeMachine", true},
                          Case{"bar", "Counter", false}, Case{"bar", "Register", false}, Case{"bar", "CoffeeMachine", false},
                          Case{"bar", "Shelf", true}, Case{"table", "Table", true}, Case{"table", "TableChair", true},
                          Case{"table", "BackTable", true}})
        EXPECT_EQ(drawsBefore(c.object, depthAt(c.target)), c.actorInFront) << c.target << " / " << c.object;
}

}  // namespace
