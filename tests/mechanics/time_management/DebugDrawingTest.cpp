// Spawn points and target points draw their links in debug mode only.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ModelFixture.h"
#include "boot/CoreComponents.h"
#include "core/CONSTANTS.h"
#include "core/ROOT_MaterialManager.h"
#include "core/Switches.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneFiles.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/SpawnPoint.h"
#include "mechanics/time_management/model/TargetPoint.h"

using namespace TimeManagement;

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};

// A test places points with At, runs one Frame and then reads the finished meshes back in world
// space. Debug mode is on unless a test switches it off.
class DebugDrawingTest : public tmtest::ModelFixture {
protected:
    template <class T>
    T* At(const std::string& name, float x, float y) {
        T* component = Make<T>(name);
        component->GetTransform().SetPosition({x, y, 0});
        return component;
    }
    // The mesh of the point's drawing child (the links, or the disc), or null when it has none.
    static const engine::MeshRenderer* Drawing(const engine::Component& point, const std::string& name = "DebugDrawing") {
        // Looks at direct children only and takes the first of that name; a child without a mesh
        // also gives null.
        for (const auto& child : point.GetGameObject().Children())
            if (child->Name() == name) return child->GetComponent<engine::MeshRenderer>();
        return nullptr;
    }
    // Corner c of triangle t, in world space.
    static engine::Vec2 Corner(const engine::MeshRenderer& mesh, size_t t, size_t c) {
        // triangles holds three vertex indices per triangle, so corner 2 of triangle 1 is entry 1
        // * 3 + 2 = 5. The vertex is then transformed, since it is stored relative to the drawing
        // child.
        const int index = mesh.triangles[t * 3 + c];
        return mesh.GetTransform().TransformPoint(mesh.vertices[static_cast<size_t>(index)]);
    }
    static engine::Color CornerColour(const engine::MeshRenderer& mesh, size_t t, size_t c) {
        // Colours belong to vertices, so they are found through the same index as the position.
        return mesh.colors[static_cast<size_t>(mesh.triangles[t * 3 + c])];
    }
    // Triangle t is a black link from (x, y) out to tip: its base 0.2 tall on the point, white
    // corners under the shared black material, so it draws black over whatever is below.
    static void ExpectLink(const engine::MeshRenderer& mesh, size_t t, engine::Vec2 from, engine::Vec2 tip) {
        SCOPED_TRACE("link " + std::to_string(t));
        EXPECT_EQ(mesh.material, Root::ROOT_MaterialManager::BLACK());
        // The corners are compared in this order: lower base, upper base, tip. From (1, 2) to (4,
        // 2) that is (1, 1.9), (1, 2.1), (4, 2). The base is upright whichever way the link
        // points.
        const engine::Vec2 corners[] = {{from.x, from.y - 0.1f}, {from.x, from.y + 0.1f}, tip};
        for (size_t c = 0; c < 3; ++c) {
            EXPECT_NEAR(Corner(mesh, t, c).x, corners[c].x, 1e-4f) << c;
            EXPECT_NEAR(Corner(mesh, t, c).y, corners[c].y, 1e-4f) << c;
            EXPECT_EQ(CornerColour(mesh, t, c), kWhite) << c;
        }
    }
};

TEST_F(DebugDrawingTest, ASpawnPointLinksToItsSpawnNodesAndMarksItsSpotWithADisc) {
    auto* point = At<SpawnPoint>("Spawn_anna", 1, 2);
    point->spawn.Reset(At<Root::Node>("home", 4, 2));
    point->followerSpawns = {engine::Weak<Root::Node>(At<Root::Node>("follower", 1, -3)), engine::Weak<Root::Node>()};
    // The links are assigned before this frame and the drawing is looked up only after it.
    Frame();
    EXPECT_TRUE(point->_debugMode);
    const engine::MeshRenderer* mesh = Drawing(*point);
    ASSERT_NE(mesh, nullptr);
    EXPECT_GT(mesh->sortingOrder, 30000) << "drawn over the scene";
    // Two links: the missing follower node is left out.
    ASSERT_EQ(mesh->triangles.size(), 6u);
    // The spawn node's link comes first and the followers' links come after it, so the index tells
    // which link is wrong.
    ExpectLink(*mesh, 0, {1, 2}, {4, 2});
    ExpectLink(*mesh, 1, {1, 2}, {1, -3});
    // The disc's fan, on a mesh of its own in its own colour.
    const engine::MeshRenderer* disc = Drawing(*point, "DebugDisc");
    ASSERT_NE(disc, nullptr);
    // Without a material the vertex colours decide, which is what makes the disc yellow while the
    // links are black.
    EXPECT_EQ(disc->material, nullptr);
    EXPECT_GT(disc->sortingOrder, 30000);
    ASSERT_EQ(disc->triangles.size() % 3, 0u);
    const size_t triangles = disc->triangles.size() / 3;
    ASSERT_GT(triangles, 2u);
    for (size_t t = 0; t < triangles; ++t)
        for (size_t c = 0; c < 3; ++c) {
            // Each corner must be either the centre (1, 2) or a point on the rim 0.15 away, such
            // as (1.15, 2); a tolerance of 1e-4 covers rounding.
            const engine::Vec2 p = Corner(*disc, t, c);
            const float distance = std::hypot(p.x - 1, p.y - 2);
            EXPECT_TRUE(distance < 1e-4f || std::abs(distance - 0.15f) < 1e-4f) << t << "/" << c << " at " << distance;
            EXPECT_EQ(CornerColour(*disc, t, c), kYellow);
        }
}

TEST_F(DebugDrawingTest, ATargetPointLinksToItsTargetsWithoutADisc) {
    auto* point = At<TargetPoint>("Point", -2, 0);
    point->target.Reset(At<OperativeTarget>("oven", 3, 1));
    // One target and one follower target give two links of three indices each, hence the six
    // below.
    point->followerTargets = {engine::Weak<OperativeTarget>(At<OperativeTarget>("shelf", -2, 5))};
    Frame();
    const engine::MeshRenderer* mesh = Drawing(*point);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->triangles.size(), 6u);
    ExpectLink(*mesh, 0, {-2, 0}, {3, 1});
    ExpectLink(*mesh, 1, {-2, 0}, {-2, 5});
    // Only spawn points mark their own spot, so the lookup by the disc's name finds nothing here.
    EXPECT_EQ(Drawing(*point, "DebugDisc"), nullptr);
}

// A level designer's point as a scene writes it: its target and further targets by reference.
TEST_F(DebugDrawingTest, ATargetPointFromASceneDrawsToTheTargetsItNames) {
    // The scene names its components by type, so the types have to be registered before it is
    // loaded.
    Root::RegisterCoreComponents();
    engine::Scene* scene = engine::SceneFiles::Of(*world).LoadSceneFromJson("kitchen", nlohmann::json::parse(R"({"objects": [
        {"name": "stove", "transform": {"position": [2, 0, 0]}, "components": [{"type": "OperativeTarget"}]},
        {"name": "sink", "transform": {"position": [0, 3, 0]}, "components": [{"type": "OperativeTarget"}]},
        {"name": "mark", "transform": {"position": [0, 0, 0]}, "components": [{"type": "TargetPoint",
            "target": {"ref": "stove", "component": "OperativeTarget"},
            "followerTargets": [{"ref": "sink", "component": "OperativeTarget"}]}]}
    ]})"), "kitchen.json", engine::LoadSceneMode::Additive);
    ASSERT_NE(scene, nullptr);
    auto* point = scene->FindRoot("mark")->GetComponent<TargetPoint>();
    ASSERT_NE(point, nullptr);
    // Checked before drawing, so a reference that was not read is told apart from a link that was
    // not drawn.
    ASSERT_EQ(point->followerTargets.size(), 1u);
    Frame();
    const engine::MeshRenderer* mesh = Drawing(*point);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->triangles.size(), 6u);
    ExpectLink(*mesh, 0, {0, 0}, {2, 0});
    ExpectLink(*mesh, 1, {0, 0}, {0, 3});
}

TEST_F(DebugDrawingTest, OutsideDebugModeNothingIsDrawn) {
    // Switched off before the points are made, so neither can have picked up the mode while it was
    // still on.
    Root::Reach<Root::Switches>().DebugMode(false);
    auto* spawn = At<SpawnPoint>("Spawn_bob", 0, 0);
    // Both points get something to link to, so a missing drawing is due to the mode and not to a
    // lack of targets.
    spawn->spawn.Reset(At<Root::Node>("bob_home", 1, 1));
    auto* point = At<TargetPoint>("Quiet", 0, 0);
    point->target.Reset(At<OperativeTarget>("sink", 2, 2));
    Frame();
    EXPECT_FALSE(spawn->_debugMode);
    EXPECT_FALSE(point->_debugMode);
    EXPECT_EQ(Drawing(*spawn), nullptr);
    EXPECT_EQ(Drawing(*point), nullptr);
    // No child of any name may be left behind, which also covers the disc.
    EXPECT_TRUE(spawn->GetGameObject().Children().empty());
}

}  // namespace
