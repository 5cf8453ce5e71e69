/*
 * Tests whether an object lies inside the gallery's visible area and pushes the gallery towards an
 * object that should be seen. Both work on world corners, so the object and the area may sit under
 * different parents. The push is only a velocity handed to the popup; nothing here ends it once
 * the object is in view.
 */
#include "screens/ScenePreviewRectScroller.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "screens/ScenePreviewPopup.h"

namespace Root {

void ScenePreviewRectScroller::Init() {
    // A popup that is already assigned is kept; otherwise the one on the same object is taken.
    if (!scenePreviewPopup.Get()) scenePreviewPopup.Reset(GetComponent<ScenePreviewPopup>());
}

bool ScenePreviewRectScroller::IfObjectFitsRect(engine::GameObject* object) const {
    engine::RectTransform* rect = object ? object->GetRectTransform() : nullptr;
    engine::RectTransform* container = _containerRect.Get();
    if (!rect || !container) return false;
    const auto box = container->WorldCorners();
    float minX = box[0].x, maxX = box[0].x, minY = box[0].y, maxY = box[0].y;
    for (engine::Vec2 c : box) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // An object on the border still fits; one corner outside is enough to fail.
    for (engine::Vec2 c : rect->WorldCorners())
        if (c.x < minX || c.x > maxX || c.y < minY || c.y > maxY) return false;
    return true;
}

void ScenePreviewRectScroller::ScrollToObject(engine::GameObject* object) {
    engine::RectTransform* rect = object ? object->GetRectTransform() : nullptr;
    engine::RectTransform* container = _containerRect.Get();
    ScenePreviewPopup* popup = scenePreviewPopup.Get();
    if (!rect || !container || !popup) return;
    // Right of the visible area's left edge: the content moves left to bring it in.
    const bool right = rect->WorldCorners()[0].x > container->WorldCorners()[0].x;
    popup->SetScrollRectVelocity(right ? -popup->scrollSpeed : popup->scrollSpeed);
}

}  // namespace Root
