#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "screens/IRectScroller.h"

namespace engine {
class RectTransform;
}

namespace Root {

class ScenePreviewPopup;

// The scene preview's scroller: pushes the gallery left or right towards an object.
class ScenePreviewRectScroller : public engine::Component, public IRectScroller {
public:
    engine::Weak<engine::RectTransform> _containerRect;  // the visible area
    engine::Weak<ScenePreviewPopup> scenePreviewPopup;

    // Finds the popup on the same object.
    void Init() override;
    // The UI is drawn by an orthographic camera, so containment in world space is what the
    // camera shows.
    bool IfObjectFitsRect(engine::GameObject* object) const override;
    void ScrollToObject(engine::GameObject* object) override;
};

}  // namespace Root
