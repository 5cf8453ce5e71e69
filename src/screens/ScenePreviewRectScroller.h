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

    void Init() override {}  // TODO(frontend)
    bool IfObjectFitsRect(engine::GameObject* object) const override {  // TODO(frontend)
        (void)object;
        return false;
    }
    void ScrollToObject(engine::GameObject* object) override { (void)object; }  // TODO(frontend)
};

}  // namespace Root
