#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/core/GameObject.h"

namespace engine {

RectTransform* Graphic::Rect() const { return GetGameObject().GetRectTransform(); }

Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(true); }

bool Graphic::TakesHitAt(Vec2 screen) const {
    const bool hole = passThrough.width > 0 && passThrough.height > 0 && passThrough.Contains(screen);
    return raycastTarget && !hole;
}

Color Graphic::DrawColor() const { return Multiply(color, stateTint_); }

}  // namespace engine
