/*
 * Tints an object while the mouse is over its collider, and acts only when the pointer enters or
 * leaves.
 */
#include "engine/ColliderHighlight.h"

#include "engine/AnimColorTarget.h"
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"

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
    if (!tint) return;
    // The color is read on entering, so leaving restores the tint from just before, or white if
    // none could be read.
    if (over) normal_ = tint.Get().value_or(Color::White());
    tint.Set(over ? highlight : normal_);
    lit_ = over;
}

}  // namespace engine
