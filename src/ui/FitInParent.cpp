/*
 * Rescales its object every frame so that its rectangle fits inside the parent's.
 */
#include "ui/FitInParent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Root {

float FitInParent::FitScale(float width, float height, float innerWidth, float innerHeight) {
    // An empty rectangle gives scale 1, which also avoids dividing by zero.
    if (width <= 0 || height <= 0 || innerWidth <= 0 || innerHeight <= 0) return 1;
    // The tighter side decides: 1920 x 1080 in 1280 x 1024 gives 0.667 and 0.948, so 0.667 is
    // used.
    return std::min(innerWidth / width, innerHeight / height);
}

void FitInParent::Update() {
    engine::RectTransform* rect = gameObject()->GetRectTransform();
    const engine::GameObject* parent = gameObject()->Parent();
    const engine::RectTransform* outer = parent ? parent->GetRectTransform() : nullptr;
    if (!rect || !outer) return;
    const engine::Rect own = rect->GetRect(), room = outer->GetRect();
    const float scale = FitScale(own.width, own.height, room.width, room.height);
    const engine::Vec3 now = GetTransform().LocalScale();
    // Written only on a change; the z scale is kept.
    if (now.x != scale || now.y != scale) GetTransform().SetLocalScale({scale, scale, now.z});
}

}  // namespace Root
