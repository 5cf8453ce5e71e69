#include "mechanics/time_management/model/DebugLinkDrawing.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace TimeManagement {

engine::MeshRenderer& DebugLinkDrawing::Draw(engine::GameObject& owner, const std::vector<const engine::Component*>& places, bool disc) {
    engine::GameObject* child = nullptr;
    for (const auto& candidate : owner.Children())
        if (candidate->Name() == kObjectName) child = candidate.get();
    if (!child) child = owner.GetWorld().CreateObject(kObjectName, &owner);
    auto* mesh = child->GetComponent<engine::MeshRenderer>();
    if (!mesh) mesh = child->AddComponent<engine::MeshRenderer>();
    mesh->sortingOrder = kSortingOrder;
    mesh->vertices.clear();
    mesh->colors.clear();
    mesh->triangles.clear();

    const engine::Transform& local = child->GetTransform();
    const engine::Vec3 at = owner.GetTransform().Position();
    const engine::Vec2 origin{at.x, at.y};
    auto add = [&](engine::Vec2 world, engine::Color color) {
        mesh->vertices.push_back(local.InverseTransformPoint(world));
        mesh->colors.push_back(color);
        return static_cast<int>(mesh->vertices.size()) - 1;
    };
    for (const engine::Component* place : places) {
        if (!place) continue;
        const engine::Vec3 to = place->GetTransform().Position();
        const int a = add({origin.x, origin.y - kHalfWidth}, kLinkColor);
        const int b = add({origin.x, origin.y + kHalfWidth}, kLinkColor);
        const int tip = add({to.x, to.y}, kLinkColor);
        mesh->triangles.insert(mesh->triangles.end(), {a, b, tip});
    }
    if (disc) {
        const int centre = add(origin, kDiscColor);
        for (int i = 0; i < kDiscSegments; ++i) {
            const float angle = 2 * engine::kPi * static_cast<float>(i) / kDiscSegments;
            add({origin.x + kDiscRadius * std::cos(angle), origin.y + kDiscRadius * std::sin(angle)}, kDiscColor);
        }
        for (int i = 0; i < kDiscSegments; ++i)
            mesh->triangles.insert(mesh->triangles.end(), {centre, centre + 1 + i, centre + 1 + (i + 1) % kDiscSegments});
    }
    return *mesh;
}

}  // namespace TimeManagement
