#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "minigames/MinigameElement.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
}  // namespace engine

namespace Root {

enum class SliderDirection : int { Up = 0, Down = 1, Left = 2, Right = 3 };

// Raised with the token: a slide starts / it stops anywhere but the goal.
using OnSliderMove = engine::Event<engine::GameObject*>;
using OnSliderBump = engine::Event<engine::GameObject*>;

// The slider's token: it glides to its destination, or, lost, flies off along its right
// axis until the view loses it.
class SliderScript : public MinigameElement {
public:
    float speed = 5;
    bool Moving = false, CanCrush = false, Lost = false, Won = false;
    std::function<void()> endGameAction;
    OnSliderBump* bumpEvent = nullptr;
    engine::Vec3 targetPosition;
    engine::Weak<engine::Animator> animator;
    // The camera whose view it flies out of; the main camera when none.
    engine::Weak<engine::Camera> viewCamera;

    // The element's own set-up stays callable beside this one.
    using MinigameElement::Init;
    void Init(float newSpeed, std::function<void()> endGame, OnSliderBump* bump, engine::Vec3 goal);
    void OnUpdate(engine::Vec3 destination, SliderDirection direction, float deltaTime);
    void SetAnimationDirection(SliderDirection direction);
    void ChangeSpeed(float newSpeed) { speed = newSpeed; }
    void OnBecameInvisible();

    static bool Reached(engine::Vec3 a, engine::Vec3 b);

private:
    bool InView() const;
};

}  // namespace Root
