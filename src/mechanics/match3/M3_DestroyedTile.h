#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Match3 {

// A pooled picture of a cleared tile with a flight of its own: a small hop, then the way to
// its target. The board takes a free one from its pool for every cleared tile.
class M3_DestroyedPiece : public engine::Component {
public:
    engine::Weak<engine::RectTransform> rect;
    engine::Weak<engine::Image> image;
    bool CurrentlyFalling = false;

    void Awake() override;
    // Shows the sprite at the size from start and flies to a world point.
    void Fly(const engine::Sprite& sprite, engine::Vec2 size, engine::Vec2 start, engine::Vec2 targetWorld);

private:
    engine::Routine Flight(engine::Vec2 start);
    engine::Routine Glide(engine::Vec2 from, engine::Vec2 to, float duration);

    float _durationOfMoving = 1;
    engine::Vec2 _moveDirection;
    engine::Vec2 _targetPosition;
};

}  // namespace Match3
