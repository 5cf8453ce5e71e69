/*
 * Answers for a UI part where it sits, what colour it draws and whether a pointer hit stops at it,
 * and supplies the fallback for unseen frames.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// Not yet on an object, it is in no canvas's plan; attaching it changes the tree anyway.
void TouchTreeOf(Component& part) {
    if (GameObject* o = part.gameObject()) o->GetWorld().Touch(*o);
}

RectTransform* Graphic::Rect() const { return GetGameObject().GetRectTransform(); }

Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(true); }

bool Graphic::TakesHitAt(Vec2 screen) const {
    if (!raycastTarget) return false;
    // With no hole set, or one inactive or without a RectTransform, rect stays null and the
    // graphic takes the hit.
    const GameObject* hole = passThrough.Get();
    const RectTransform* rect = hole && hole->ActiveInHierarchy() ? hole->GetRectTransform() : nullptr;
    return !rect || !RectangleContainsScreenPoint(*rect, screen);
}

Graphic::UnseenWork Graphic::WorkWhenUnseen() const {
    return [](Graphic& g, DrawContext& ctx, const engine::Rect& rect) { g.Populate(ctx, rect); };
}

Color Graphic::DrawColor() const { return Multiply(color, stateTint_); }

}  // namespace engine
