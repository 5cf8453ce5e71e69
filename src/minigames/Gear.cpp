/*
 * Runs one gear of a gear puzzle: its radii, its meshing with other gears, its turning and its
 * reset. SetGearHighestColliderRadius has to run before either set-up, because both derive their
 * values from colliderRadius. GetNeighbourGears then spreads through touching gears and records
 * parents and neighbours, SetRotationStatesToNeighbours passes the direction on one step, and
 * OnUpdate turns the gear accordingly. RefreshGear clears what a spread left behind, and
 * RestartGear also restores the layout recorded at the first set-up.
 */
#include "minigames/Gear.h"

#include <algorithm>

#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/ROOT_PlayerUIController.h"

namespace Root {

namespace {

// Length of one half of the wobble; out and back take 1.4 seconds together.
constexpr float kWobbleSeconds = 0.7f;

Gear* GearOf(const engine::Collider2D* collider) {
    return collider ? collider->GetGameObject().GetComponent<Gear>() : nullptr;
}

}  // namespace

// Gears and targets stand on the layer the popup's pointer reaches, whatever other kinds name
// their own layers (the slider's rays have one of theirs).
uint32_t Gear::LayerMask() { return engine::Physics2D::LayerBit(ROOT_PlayerUIController::MINIGAME_MASK); }

// --- Set-up --------------------------------------------------------------------------------

void Gear::SetGearHighestColliderRadius() {
    bool first = true;
    float largest = 0, smallest = 0;
    for (engine::CircleCollider2D* circle : GetGameObject().GetComponents<engine::CircleCollider2D>()) {
        // The middle collider added by Init is not part of the gear's shape, so a later
        // measurement must leave it out.
        if (circle == middleCollider.Get()) continue;
        const float r = circle->radius;
        if (first) {
            largest = smallest = r;
            first = false;
            gearCollider.Reset(circle);
            continue;
        }
        if (r > largest) {
            smallest = largest;
            largest = r;
        }
        if (smallest > r) smallest = r;
    }
    // Two circles of radius 2 and 3 give 3 and 2 here in either order. A gear with no other circle
    // gets 0 for both.
    colliderRadius = largest;
    minColliderRadius = smallest;
}

void Gear::Record(std::function<void()> crash) {
    // Kept from the first set-up: a later launch starts from the same layout, not from
    // wherever the last run left the gear.
    if (!recorded_) {
        engine::Transform& t = GetTransform();
        initialPosition = t.Position();
        initialRotation = t.Rotation();
        initialScale = t.LocalScale();
        recorded_ = true;
    }
    isPlaced = false;
    rotationState = RotationState::NotRotating;
    // Unlike the layout, the crash callback is replaced at each set-up.
    CrashAction = std::move(crash);
}

void Gear::SetUpAsStartingGear(float angle, float EncreasColliderScale, std::function<void()> obj) {
    Record(std::move(obj));
    gearAngle = angle;
    colliderEncreaseScale = EncreasColliderScale;
    // This is the reach used to find neighbours; a scale above 1 lets the starting gear mesh
    // across a small gap.
    EncreasedRadius = colliderRadius * colliderEncreaseScale;
    ROOT_DebugManager::Log(GetGameObject().Name() + " speed " + std::to_string(gearAngle));
}

void Gear::Init(float startingGearRadius, float gearsRotationAngle, float /*EncreasColliderScale*/, std::function<void()> obj) {
    Record(std::move(obj));
    colliderEncreaseScale = 1;
    EncreasedRadius = colliderRadius * colliderEncreaseScale;
    _middleRadius = colliderRadius - kMiddleInset;
    // Smaller gears turn faster, in inverse proportion to the radius. With a starting radius of 2,
    // a middle radius of 1 and an angle of 30, this gear gets 2 / 1 * 30 = 60 per second. A middle
    // radius of zero or less falls back to the starting angle and avoids the division.
    gearAngle = _middleRadius > 0 ? startingGearRadius / _middleRadius * gearsRotationAngle : gearsRotationAngle;
    // One middle collider for the gear's life: a later launch resizes it.
    engine::CircleCollider2D* middle = middleCollider.Get();
    if (!middle) {
        middle = GetGameObject().AddComponent<engine::CircleCollider2D>();
        middleCollider.Reset(middle);
    }
    middle->radius = _middleRadius;
    middle->Changed();
}

// --- Meshing -------------------------------------------------------------------------------

bool Gear::IsOwnCollider(const engine::Collider2D* collider) const {
    return collider && &collider->GetGameObject() == &GetGameObject();
}

// Returns the gears this one touches and, with goFurther, those reached through them; the same
// gear can appear more than once. Only goFurther changes state, filling parentGear and
// neighbourColliders. RefreshGear should run between spreads, since old neighbours would stay in
// the list and an old parent would block a new claim.
std::vector<Gear*> Gear::GetNeighbourGears(Gear* parent, bool goFurther) {
    // Nothing moves during a spread: the caller takes the gears' moves in once before it.
    engine::Physics2D& physics = GetWorld().Module<engine::Physics2D>();
    std::vector<engine::Collider2D*> found = physics.OverlapCircleAll(GetTransform().Position().xy(), EncreasedRadius, LayerMask());
    std::erase_if(found, [this, parent](engine::Collider2D* c) {
        if (IsOwnCollider(c) || (parent && parent->IsOwnCollider(c))) return true;
        const Gear* other = GearOf(c);
        auto* circle = dynamic_cast<engine::CircleCollider2D*>(c);
        if (!other || !circle) return false;
        // Only outer circles mesh.
        if (circle->radius == other->minColliderRadius) return true;
        const engine::CircleCollider2D* middle = other->middleCollider.Get();
        return middle && circle->radius == middle->radius;
    });
    // All free neighbours are claimed before any is descended into. If A touches B and C, and B
    // also touches C, then C already belongs to A when B spreads, so B lists C as a neighbour but
    // does not descend into it.
    if (goFurther)
        for (engine::Collider2D* c : found)
            if (Gear* other = GearOf(c); other && !other->parentGear.Get()) other->parentGear.Reset(this);

    std::vector<Gear*> result;
    for (engine::Collider2D* c : found) {
        Gear* other = GearOf(c);
        if (!other) continue;
        result.push_back(other);
        if (goFurther) neighbourColliders.emplace_back(other);
        // Built only when it is shown: a spread runs at every press of play.
        if (Reach<Switches>().DebugMode())
            ROOT_DebugManager::Log(GetGameObject().Name() + " Has neighbour " + other->GetGameObject().Name());
        if (goFurther) {
            Gear* otherParent = other->parentGear.Get();
            if (!otherParent || otherParent == this) {
                std::vector<Gear*> further = other->GetNeighbourGears(this, true);
                result.insert(result.end(), further.begin(), further.end());
            }
        }
    }
    return result;
}

// A neighbour already turning the same way as this gear means the train cannot move. With three
// gears all touching, the first turns right and sets the other two left; when the second passes
// its direction on, it finds the third also left and the crash callback runs.
void Gear::SetRotationStatesToNeighbours() {
    if (rotationState == RotationState::NotRotating) return;
    const RotationState opposite =
        rotationState == RotationState::RightRotation ? RotationState::LeftRotation : RotationState::RightRotation;
    for (const engine::Weak<Gear>& weak : neighbourColliders) {
        Gear* neighbour = weak.Get();
        if (!neighbour) continue;
        if (neighbour->rotationState == rotationState) {
            if (CrashAction) CrashAction();
            continue;
        }
        neighbour->rotationState = opposite;
        neighbour->isActive = true;
    }
}

bool Gear::CollidesWithObjects(const engine::GameObject* targetObject) {
    engine::Physics2D& physics = GetWorld().Module<engine::Physics2D>();
    // The gear may just have been moved, and the query would otherwise work with old collider
    // positions.
    physics.SyncTransforms();
    for (engine::Collider2D* c : physics.OverlapCircleAll(GetTransform().Position().xy(), colliderRadius, LayerMask())) {
        if (IsOwnCollider(c) || (targetObject && &c->GetGameObject() == targetObject)) continue;
        const Gear* other = GearOf(c);
        auto* circle = dynamic_cast<engine::CircleCollider2D*>(c);
        // Only another gear's smallest circle counts as a collision, the very one that meshing
        // ignores, so outer circles may overlap. Colliders without a Gear do not block.
        if (other && circle && circle->radius == other->minColliderRadius) return true;
    }
    return false;
}

// --- Turning -------------------------------------------------------------------------------

void Gear::OnUpdate(float deltaTime) {
    // A gear that is NotRotating is left at its present angle.
    if (rotationState == RotationState::RightRotation) RotateRight(deltaTime);
    else if (rotationState == RotationState::LeftRotation) RotateLeft(deltaTime);
}

void Gear::RotateRight(float deltaTime) {
    engine::Transform& t = GetTransform();
    t.SetRotation(t.Rotation() - gearAngle * deltaTime);
}

void Gear::RotateLeft(float deltaTime) {
    engine::Transform& t = GetTransform();
    t.SetRotation(t.Rotation() + gearAngle * deltaTime);
}

// The sign follows the current direction, right being negative as in RotateRight. It is read once
// at the start, so a gear that is not rotating does not wobble.
void Gear::JammingAnimation() {
    if (rotationState == RotationState::RightRotation) StartRoutine(Wobble(-gearAngle));
    else if (rotationState == RotationState::LeftRotation) StartRoutine(Wobble(gearAngle));
}

engine::Routine Gear::Wobble(float by) {
    engine::Transform& t = GetTransform();
    const float start = t.Rotation();
    // Swings out, then back: from 10 with a step of 30 it goes 10 to 40 and 40 to 10. Setting the
    // end value after each half removes what the last frame left over.
    for (const auto& [from, to] : {std::pair{start, start + by}, std::pair{start + by, start}}) {
        float elapsed = 0;
        while (elapsed < kWobbleSeconds) {
            t.SetRotation(engine::Lerp(from, to, elapsed / kWobbleSeconds));
            co_await engine::NextFrame{};
            elapsed += GetWorld().GetTime().DeltaTime();
        }
        t.SetRotation(to);
    }
}

// --- States --------------------------------------------------------------------------------

void Gear::RefreshGear() {
    // Clears only the results of a spread; position, angle, placement and lock stay as they are.
    parentGear.Reset(nullptr);
    neighbourColliders.clear();
    rotationState = RotationState::NotRotating;
    isActive = false;
}

void Gear::RestartGear() {
    RefreshGear();
    engine::Transform& t = GetTransform();
    // Relies on Record having run, since the initial position, angle and scale come from there.
    t.SetPosition(initialPosition);
    t.SetRotation(initialRotation);
    ReturnToInitialScale();
    isPlaced = false;
    gearIsLocked = false;
    ReturnToOriginalColor();
}

void Gear::Lock() {
    gearIsLocked = true;
    IndicateLockDown();
}

void Gear::IndicateLockDown() { SetColor(lockedColorRGBA); }

void Gear::ReturnToOriginalColor() { SetColor(unlockedColorRGBA); }

void Gear::SetColor(engine::Color color) {
    // Gives all the renderers found one colour, so differing tints among them are not kept.
    for (engine::SpriteRenderer* renderer : GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        renderer->color = color;
}

// Sets an absolute, uniform scale, not a factor of the initial one; ReturnToInitialScale undoes
// it.
void Gear::ChangeObjectScale(float toScale) { GetTransform().SetLocalScale({toScale, toScale, toScale}); }

void Gear::ReturnToInitialScale() { GetTransform().SetLocalScale(initialScale); }

}  // namespace Root
