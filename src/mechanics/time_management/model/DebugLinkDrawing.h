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

// The debug drawing of the places a scene point sends people to: a thin black triangle from
// the point to each place and, for a spawn point, a yellow disc at the point itself. It sits
// on a child object of the point, over the rest of the scene, and is made only in debug mode.
class DebugLinkDrawing {
public:
    static constexpr float kHalfWidth = 0.1f;  // of a triangle's base, along y
    static constexpr float kDiscRadius = 0.15f;
    static constexpr int kDiscSegments = 16;
    static constexpr engine::Color kLinkColor = engine::Color::Black();
    static constexpr engine::Color kDiscColor{1, 0.92f, 0.016f, 1};
    static constexpr int kSortingOrder = 32767;
    static inline const std::string kObjectName = "DebugDrawing";

    // Draws from owner to each of places (missing ones left out), with the disc when asked, on
    // owner's drawing child (made on the first call, refilled on later ones).
    static engine::MeshRenderer& Draw(engine::GameObject& owner, const std::vector<const engine::Component*>& places, bool disc);
};

}  // namespace TimeManagement
