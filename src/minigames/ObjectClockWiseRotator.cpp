/*
 * Turns the circle by its speed times the frame time, then corrects each child for the turn it
 * inherited.
 */
#include "minigames/ObjectClockWiseRotator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "minigames/ObjectHolder.h"

namespace Root {

namespace {

void Turn(engine::Transform& t, float degrees) { t.SetLocalRotation(t.LocalRotation() + degrees); }

}  // namespace

void ObjectClockWiseRotator::OnUpdate(bool rotateChild, float deltaTime) {
    const float step = ToRotate * deltaTime;
    Turn(GetTransform(), step);
    for (const auto& child : GetGameObject().Children()) {
        if (!rotateChild) {
            child->GetTransform().SetRotation(0);
            continue;
        }
        // With a step of 2, the child inherits 2 and adds -4, so it ends at -2, against the
        // circle.
        Turn(child->GetTransform(), -2 * step);
        if (auto* holder = child->GetComponent<ObjectHolder>())
            for (const auto& cell : holder->holdersChildren)
                if (engine::GameObject* c = cell.Get()) Turn(c->GetTransform(), step);
    }
}

}  // namespace Root
