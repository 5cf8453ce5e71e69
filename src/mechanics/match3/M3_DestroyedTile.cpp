/*
 * Animates the picture of a cleared tile: Fly shows it and starts Flight, which runs Glide twice,
 * first for the hop and then to the target. CurrentlyFalling is true from Fly until the flight
 * ends, when the object is switched off again.
 */
#include "mechanics/match3/M3_DestroyedTile.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace Match3 {

void M3_DestroyedPiece::Awake() {
    if (!rect) rect.Reset(GetGameObject().GetRectTransform());
    if (!image) image.Reset(GetGameObject().GetComponent<engine::Image>());
}

void M3_DestroyedPiece::Fly(const engine::Sprite& sprite, engine::Vec2 size, engine::Vec2 start, engine::Vec2 targetWorld) {
    GetGameObject().SetActive(true);
    CurrentlyFalling = true;
    if (engine::Image* shown = image.Get()) shown->sprite = sprite;
    engine::RectTransform* own = rect.Get();
    if (!own) {
        // Without a rect there is nothing to move, so the piece is released at once and does not
        // stay marked as falling.
        CurrentlyFalling = false;
        GetGameObject().SetActive(false);
        return;
    }
    own->SetSizeDelta(size);
    own->SetAnchoredPosition(start);
    // The target is a world point: the flight runs in the parent's coordinates.
    const engine::Transform* parent = GetTransform().Parent();
    _targetPosition = parent ? parent->InverseTransformPoint(targetWorld) : targetWorld;
    _moveDirection = {engine::Random::Of(engine::World::Current()).Range(-1.0f, 1.0f), 2};
    StartRoutine(Flight(start));
}

// Moves linearly with the frame time; the clamp makes the last step land exactly on the end point,
// as a t of 1.02 for a duration of 1 gives a fraction of 1.
engine::Routine M3_DestroyedPiece::Glide(engine::Vec2 from, engine::Vec2 to, float duration) {
    for (float t = 0; t < duration;) {
        co_await engine::NextFrame{};
        t += GetWorld().GetTime().DeltaTime();
        const float f = std::clamp(t / duration, 0.0f, 1.0f);
        if (engine::RectTransform* own = rect.Get())
            own->SetAnchoredPosition({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    }
}

engine::Routine M3_DestroyedPiece::Flight(engine::Vec2 start) {
    const engine::Vec2 hop{start.x + _moveDirection.x, start.y + _moveDirection.y};
    // With a duration of 1 the hop takes 0.25 and the rest 1, so 1.25 in all.
    co_await Glide(start, hop, _durationOfMoving * 0.25f);
    co_await Glide(hop, _targetPosition, _durationOfMoving);
    CurrentlyFalling = false;
    GetGameObject().SetActive(false);
}

}  // namespace Match3
