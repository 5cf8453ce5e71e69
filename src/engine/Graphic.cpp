/*
 * Finds a graphic's rect and parent canvas through its object, and multiplies its color by a state
 * tint for drawing.
 */
#include "engine/Graphic.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"

namespace engine {

RectTransform* Graphic::Rect() const { return GetGameObject().GetRectTransform(); }

Canvas* Graphic::GetCanvas() const { return GetGameObject().GetComponentInParent<Canvas>(true); }

Color Graphic::DrawColor() const { return Multiply(color, stateTint_); }

}  // namespace engine
