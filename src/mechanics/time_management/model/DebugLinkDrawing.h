#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Component;
class GameObject;
class MeshRenderer;
}  // namespace engine

namespace TimeManagement {

// The debug drawing of the places a scene point sends people to: a thin triangle from the
// point to each place in the shared black debug material and, for a spawn point, a yellow disc
// at the point itself. Each sits on a child object of the point, over the rest of the scene,
// and is made only in debug mode.
class DebugLinkDrawing {
public:
    static constexpr float kHalfWidth = 0.1f;  // of a triangle's base, along y
    static constexpr float kDiscRadius = 0.15f;
    static constexpr int kDiscSegments = 16;
    static constexpr engine::Color kDiscColor{1, 0.92f, 0.016f, 1};
    static constexpr int kSortingOrder = 32767;
    static inline const std::string kObjectName = "DebugDrawing";
    static inline const std::string kDiscObjectName = "DebugDisc";

    // Draws from owner to each of places (missing ones left out) on owner's drawing child, and
    // the disc on its disc child when asked (each made on the first call, refilled on later
    // ones). Returns the links' mesh.
    static engine::MeshRenderer& Draw(engine::GameObject& owner, const std::vector<const engine::Component*>& places, bool disc);
};

}  // namespace TimeManagement
