#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace Root {

// An award icon of a level button: shown or hidden through its canvas group.
class AwardIcon : public engine::Component {
public:
    engine::Weak<engine::Image> _iconImage;
    engine::Weak<engine::CanvasGroup> _canvasGroup;  // cached when created

    void Awake() override {}  // TODO(rewards)
    void Init(const engine::Sprite& /*image*/) {}  // TODO(rewards)
    // Visible, interactable and catching input; or none of these.
    void SetActive(bool /*active*/) {}  // TODO(rewards)
    // Hooks for the mechanics' icons; nothing here.
    virtual void Unlock() {}
    virtual void ToggleAnimator(bool /*enabled*/) {}
};

}  // namespace Root
