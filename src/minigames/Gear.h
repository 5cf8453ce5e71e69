#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "minigames/MinigameElementButton.h"

namespace engine {
class CircleCollider2D;
class Collider2D;
}

namespace Root {

enum class RotationState : int { NotRotating = 0, RightRotation = 1, LeftRotation = 2 };

// One gear of the gears minigame: a button element with circle colliders on the minigame
// layer (an outer one for its teeth and a smaller one for its hub). It meshes with the gears
// whose outer circle its meshing circle reaches and turns the other way from its driver.
class Gear : public MinigameElementButton {
public:
    // The layer the gears, their targets and every overlap query live on.
    static constexpr engine::Color lockedColorRGBA{0.6f, 0.6f, 0.6f, 1};
    static constexpr engine::Color unlockedColorRGBA{1, 1, 1, 1};
    // The middle collider sits this far inside the outer one.
    static constexpr float kMiddleInset = 0.25f;

    RotationState rotationState = RotationState::NotRotating;
    bool isPlaced = false;
    bool isActive = false;  // driven in the last play
    bool gearIsLocked = false;
    engine::Vec3 initialPosition;
    float initialRotation = 0;
    engine::Vec3 initialScale{1, 1, 1};
    engine::Weak<engine::CircleCollider2D> gearCollider;
    engine::Weak<engine::CircleCollider2D> middleCollider;
    float colliderRadius = 0;
    float minColliderRadius = 0;
    float _middleRadius = 0;
    float colliderEncreaseScale = 1;
    float EncreasedRadius = 0;
    float gearAngle = 0;  // degrees per second
    std::function<void()> CrashAction;
    engine::Weak<Gear> parentGear;
    std::vector<engine::Weak<Gear>> neighbourColliders;

    // The mask of the minigame layer: its named layer, else the minigame input layer.
    static uint32_t LayerMask();

    // The element's own set-up stays callable beside this one.
    using MinigameElementButton::Init;
    void Init(float startingGearRadius, float gearsRotationAngle, float EncreasColliderScale, std::function<void()> obj);
    void SetUpAsStartingGear(float gearAngle, float EncreasColliderScale, std::function<void()> obj);
    // Largest and smallest radius of the authored circles (the middle collider is not one).
    void SetGearHighestColliderRadius();
    // The gears whose outer circle the meshing circle reaches; with goFurther they are kept
    // as neighbours, take this gear as parent when they have none and spread on from there.
    // Queries see the colliders as last synced: moves made since must be synced first.
    std::vector<Gear*> GetNeighbourGears(Gear* parent, bool goFurther);
    void SetRotationStatesToNeighbours();
    void OnUpdate(float deltaTime);
    void RotateRight(float deltaTime);
    void RotateLeft(float deltaTime);
    void JammingAnimation();
    // No parent, no neighbours, not turning, not driven.
    void RefreshGear();
    void RestartGear();
    void Lock();
    void IndicateLockDown();
    void ReturnToOriginalColor();
    void ChangeObjectScale(float toScale);
    void ReturnToInitialScale();
    // Another gear's hub circle lies within this gear's outer radius (the target's own
    // object aside).
    bool CollidesWithObjects(const engine::GameObject* targetObject);
    // Its initial place has been taken (by the first set-up).
    bool HasInitialState() const { return recorded_; }

private:
    bool IsOwnCollider(const engine::Collider2D* collider) const;
    void SetColor(engine::Color color);
    void Record(std::function<void()> crash);
    engine::Routine Wobble(float by);

    bool recorded_ = false;
};

}  // namespace Root
