#pragma once
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {
class LineRenderer;
class World;
}  // namespace engine

namespace Root {

// A debug line in the game view: one line renderer on a scene object of its own.
struct LineDrawer {
    engine::Weak<engine::LineRenderer> lineRenderer;
    float lineSize = 0;

    LineDrawer() = default;
    // Creates the "LineObj" object with its renderer.
    explicit LineDrawer(float size);
    // The same, only when no renderer exists yet.
    void init(float size);
    // Creates the renderer at width 0.2 when there is none.
    void DrawLineInGameView(engine::Vec3 start, engine::Vec3 end, engine::Color color);
    // Destroys the renderer's object, if any.
    void Destroy();
};

}  // namespace Root
