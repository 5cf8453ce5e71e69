/*
 * Moves the slider's token one step per OnUpdate call, gliding to a destination or, once Lost is
 * set, flying off along its rotated axes. Init comes first: it clears the flags and stores the
 * callback, event and goal that later steps use. SetAnimationDirection sets the rotation that the
 * lost flight follows. Stopping anywhere but the goal raises the bump event, and leaving the view
 * while lost runs the end-of-game action.
 */
#include "minigames/SliderScript.h"

#include <cmath>

#include "content/ROOT_AudioManager.h"
#include "core/Reach.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Root {

// Compares squared distances to avoid a root: points closer than 0.00001 units count as the same.
// Depth is ignored.
bool SliderScript::Reached(engine::Vec3 a, engine::Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

// The bump event is kept as a bare pointer and not owned, so it has to outlive its use here; null
// means no event is raised.
void SliderScript::Init(float newSpeed, std::function<void()> endGame, OnSliderBump* bump, engine::Vec3 goal) {
    speed = newSpeed;
    endGameAction = std::move(endGame);
    bumpEvent = bump;
    targetPosition = goal;
    Moving = false;
    CanCrush = false;
    Lost = false;
    Won = false;
    animator.Reset(GetGameObject().GetComponentInChildren<engine::Animator>(true));
    if (engine::Animator* a = animator.Get()) a->SetTrigger("onStart");
    GetTransform().SetLocalScale({1, 1, 1});
}

void SliderScript::SetAnimationDirection(SliderDirection direction) {
    // Indexed by the enum's number, so the order must stay Up, Down, Left, Right. Left is 2 and
    // gives 180 degrees.
    static constexpr float kAngles[] = {90, 270, 180, 0};
    GetTransform().SetRotation(kAngles[static_cast<int>(direction)]);
}

void SliderScript::OnUpdate(engine::Vec3 destination, SliderDirection /*direction*/, float deltaTime) {
    engine::Transform& t = GetTransform();
    const float step = speed * deltaTime;
    if (Lost) {
        // Along its own axes: the right axis points the way it was sent.
        const float a = t.Rotation() * engine::kDeg2Rad;
        // Here destination is a direction in the token's own frame, not a place. At 90 degrees
        // right is (0, 1), so a destination of (1, 0) moves the token straight up by one step.
        const engine::Vec2 right{std::cos(a), std::sin(a)}, up{-std::sin(a), std::cos(a)};
        t.Translate({(right.x * destination.x + up.x * destination.y) * step,
                     (right.y * destination.x + up.y * destination.y) * step, 0});
        if (!InView()) OnBecameInvisible();
        return;
    }
    const engine::Vec3 at = t.Position();
    // Tests the position from before this call's move, so arrival is noticed on the call after the
    // one that lands. Moving is cleared but not tested here: a further call at the same stop would
    // raise the bump again.
    if (Reached(at, destination)) {
        Moving = false;
        CanCrush = true;
        if (!Reached(destination, targetPosition)) {
            if (ROOT_AudioManager* audio = Reach<ROOT_AudioManager>())
                audio->PlaySound(MinigameSoundMarker::sliderObstacleHit, gameObject());
            if (bumpEvent) bumpEvent->Raise(gameObject());
        }
    }
    const float dx = destination.x - at.x, dy = destination.y - at.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Landing exactly when one step covers the rest prevents overshooting, and the zero test keeps
    // the division below valid. At speed 5 and 0.1 seconds the step is 0.5: from 2 away it moves
    // 0.5, from 0.3 away it lands.
    if (distance <= step || distance == 0) {
        t.SetPosition({destination.x, destination.y, at.z});
    } else {
        t.SetPosition({at.x + dx / distance * step, at.y + dy / distance * step, at.z});
    }
}

bool SliderScript::InView() const {
    engine::Camera* camera = viewCamera.Get();
    if (!camera) camera = engine::Camera::Main(GetWorld());
    // Without a camera the token counts as visible, so a lost one does not end the game. With one,
    // only the token's position is tested, not its drawn size.
    if (!camera) return true;
    return camera->WorldRect().Contains(GetTransform().Position().xy());
}

void SliderScript::OnBecameInvisible() {
    if (!Lost) return;
    // Runs a copy, so the callable stays alive even if the action calls Init and replaces
    // endGameAction.
    if (std::function<void()> action = endGameAction) action();
}

}  // namespace Root
