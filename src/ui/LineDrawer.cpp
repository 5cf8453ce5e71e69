/*
 * Draws one straight line through a line renderer that is created on demand. Drawing again moves
 * the same line, and after Destroy the next draw creates a new renderer.
 */
#include "ui/LineDrawer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace Root {

LineDrawer::LineDrawer(float size) { init(size); }

void LineDrawer::init(float size) {
    // An existing renderer keeps its width; the new size is ignored.
    if (lineRenderer) return;
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return;
    engine::GameObject* object = world->CreateObject("LineObj");
    // Flat colour: the renderer draws its points in the start and end colours, unlit.
    auto* renderer = object->AddComponent<engine::LineRenderer>();
    renderer->useWorldSpace = true;
    lineRenderer.Reset(renderer);
    // Set only once a renderer exists, so without a world the width stays as it was.
    lineSize = size;
}

void LineDrawer::DrawLineInGameView(engine::Vec3 start, engine::Vec3 end, engine::Color color) {
    if (!lineRenderer) init(0.2f);
    engine::LineRenderer* renderer = lineRenderer.Get();
    if (!renderer) return;
    renderer->startColor = color;
    renderer->endColor = color;
    renderer->startWidth = lineSize;
    renderer->endWidth = lineSize;
    // Only x and y are used; depth is dropped.
    renderer->points = {{start.x, start.y}, {end.x, end.y}};
}

void LineDrawer::Destroy() {
    engine::LineRenderer* renderer = lineRenderer.Get();
    if (!renderer) return;
    renderer->GetWorld().Destroy(renderer->gameObject());
    lineRenderer.Reset();
}

}  // namespace Root
