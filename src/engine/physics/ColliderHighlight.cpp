/*
 * Each frame tests the mouse position against the object's collider and swaps the tint only when
 * the pointer enters or leaves.
 */
#include "engine/physics/ColliderHighlight.h"

#include "engine/anim/AnimColorTarget.h"
#include "engine/render/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/core/World.h"

namespace engine {

void ColliderHighlight::Update() {
    auto* collider = GetComponent<Collider2D>();
    Input* input = GetWorld().FindModule<Input>();
    Camera* camera = Camera::Main(GetWorld());
    bool over = false;
    if (collider && collider->IsActiveAndEnabled() && input && camera)
        over = collider->OverlapPoint(camera->ScreenToWorldPoint(input->MousePosition()).xy());
    if (over == lit_) return;
    AnimColorTarget tint = AnimColorTarget::Find(GetGameObject());
    // lit_ stays as it was, so the change is tried again next frame.
    if (!tint) return;
    // Saved only on entering, so the highlight itself is never taken for the normal colour.
    if (over) normal_ = tint.Get().value_or(Color::White());
    tint.Set(over ? highlight : normal_);
    lit_ = over;
}

}  // namespace engine
