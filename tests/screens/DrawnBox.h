#pragma once
// Where the last frame drew an object, as a box in screen pixels: the screen tests that check
// what covers what read it from the draw list, not from the picture.
#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace game_road {

struct DrawnBox {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    bool Empty() const { return minX >= maxX || minY >= maxY; }
    void Add(engine::Vec2 p) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    void Add(const DrawnBox& o) {
        minX = std::min(minX, o.minX), maxX = std::max(maxX, o.maxX);
        minY = std::min(minY, o.minY), maxY = std::max(maxY, o.maxY);
    }
    // More than `slack` pixels of overlap on both axes.
    bool Overlaps(const DrawnBox& o, float slack = 1) const {
        return std::min(maxX, o.maxX) - std::max(minX, o.minX) > slack && std::min(maxY, o.maxY) - std::max(minY, o.minY) > slack;
    }
    bool Contains(engine::Vec2 p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
    engine::Vec2 Centre() const { return {(minX + maxX) * 0.5f, (minY + maxY) * 0.5f}; }
};

// What the last frame drew of the object itself.
inline DrawnBox DrawnOf(engine::World& world, const engine::GameObject& object) {
    const engine::DrawList& list = engine::RenderSystem::Of(world).GetDrawList();
    DrawnBox box;
    for (const engine::DrawItem& item : list.items) {
        if (item.object != object.InstanceId()) continue;
        for (uint32_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) box.Add(list.vertices[i].screen);
    }
    return box;
}

// What the last frame drew of the object and everything under it.
inline DrawnBox DrawnTreeOf(engine::World& world, const engine::GameObject& root) {
    const engine::DrawList& list = engine::RenderSystem::Of(world).GetDrawList();
    DrawnBox box;
    for (const engine::DrawItem& item : list.items) {
        const auto* o = dynamic_cast<const engine::GameObject*>(world.FindByInstanceId(item.object));
        if (!o || (o != &root && !o->IsChildOf(&root))) continue;
        for (uint32_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) box.Add(list.vertices[i].screen);
    }
    return box;
}

}  // namespace game_road
