/*
 * Copies the rectangle's width and height to the collider on each update, unscaled, and does
 * nothing while either reference is missing.
 */
#include "ui/SizeAdjuster.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace Root {

void SizeAdjuster::Update() {
    engine::RectTransform* source = sourceTransform.Get();
    engine::BoxCollider2D* target = targetCollider.Get();
    if (!source || !target) return;
    const engine::Rect rect = source->GetRect();
    target->size = {rect.width, rect.height};
}

}  // namespace Root
