/*
 * Builds flat meshes on child objects of a scene point to show where it leads. Each call finds or
 * makes the child, empties its mesh and fills it again from the current world positions, so
 * repeated calls do not pile up geometry.
 */
#include "mechanics/time_management/model/DebugLinkDrawing.h"

#include <cmath>

#include "core/ROOT_MaterialManager.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace TimeManagement {

namespace {

// owner's child of that name with an emptied mesh over the scene, made when missing.
engine::MeshRenderer& EmptyMesh(engine::GameObject& owner, const std::string& name) {
    // The search runs through all children without stopping, so the last one of that name is used.
    engine::GameObject* child = nullptr;
    for (const auto& candidate : owner.Children())
        if (candidate->Name() == name) child = candidate.get();
    if (!child) child = owner.GetWorld().CreateObject(name, &owner);
    auto* mesh = child->GetComponent<engine::MeshRenderer>();
    if (!mesh) mesh = child->AddComponent<engine::MeshRenderer>();
    mesh->sortingOrder = DebugLinkDrawing::kSortingOrder;
    mesh->vertices.clear();
    mesh->colors.clear();
    mesh->triangles.clear();
    return *mesh;
}

// Stores the corner in the mesh's local space, so the drawing moves with its owner afterwards, and
// returns its index for use in triangles.
int AddVertex(engine::MeshRenderer& mesh, engine::Vec2 world, engine::Color color) {
    mesh.vertices.push_back(mesh.GetTransform().InverseTransformPoint(world));
    mesh.colors.push_back(color);
    return static_cast<int>(mesh.vertices.size()) - 1;
}

}  // namespace

engine::MeshRenderer& DebugLinkDrawing::Draw(engine::GameObject& owner, const std::vector<const engine::Component*>& places, bool disc) {
    const engine::Vec3 at = owner.GetTransform().Position();
    const engine::Vec2 origin{at.x, at.y};

    // The material gives the colour and covers what is below; white corners keep it as it is.
    engine::MeshRenderer& links = EmptyMesh(owner, kObjectName);
    links.material = Root::ROOT_MaterialManager::BLACK();
    for (const engine::Component* place : places) {
        // Missing places add no corners; with no places at all the returned mesh is simply empty.
        if (!place) continue;
        const engine::Vec3 to = place->GetTransform().Position();
        const int a = AddVertex(links, {origin.x, origin.y - kHalfWidth}, engine::Color::White());
        const int b = AddVertex(links, {origin.x, origin.y + kHalfWidth}, engine::Color::White());
        const int tip = AddVertex(links, {to.x, to.y}, engine::Color::White());
        links.triangles.insert(links.triangles.end(), {a, b, tip});
    }
    if (disc) {
        engine::MeshRenderer& spot = EmptyMesh(owner, kDiscObjectName);
        // The centre goes in first and the rim corners follow it directly, which the index sums
        // below rely on.
        const int centre = AddVertex(spot, origin, kDiscColor);
        for (int i = 0; i < kDiscSegments; ++i) {
            const float angle = 2 * engine::kPi * static_cast<float>(i) / kDiscSegments;
            AddVertex(spot, {origin.x + kDiscRadius * std::cos(angle), origin.y + kDiscRadius * std::sin(angle)}, kDiscColor);
        }
        // The modulo closes the fan: with 16 segments and the centre at 0, the last triangle is 0,
        // 16, 1.
        for (int i = 0; i < kDiscSegments; ++i)
            spot.triangles.insert(spot.triangles.end(), {centre, centre + 1 + i, centre + 1 + (i + 1) % kDiscSegments});
    }
    return links;
}

}  // namespace TimeManagement
