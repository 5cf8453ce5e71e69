#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class BoxCollider2D;
class RectTransform;
}  // namespace engine

namespace Root {

// Keeps a box collider the size of a UI rectangle, so picking follows the layout.
class SizeAdjuster : public engine::Component {
public:
    engine::Weak<engine::RectTransform> sourceTransform;
    engine::Weak<engine::BoxCollider2D> targetCollider;

    void Update() override;
};

}  // namespace Root
