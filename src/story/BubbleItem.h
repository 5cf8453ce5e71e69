#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
class Graphic;
class Image;
class RectTransform;
}  // namespace engine

namespace Root {

// One item icon of an order bubble, with the check mark drawn over it once served.
class BubbleItem : public engine::Component {
public:
    bool isTemporaryBusy = false;  // reserved for an item on its way

    void Init(const engine::Sprite& sprite, engine::RectTransform* rect, engine::Image* icon, engine::Image* check,
              engine::Animator* animator);
    const engine::Sprite& ItemSprite() const { return itemSprite_; }
    engine::RectTransform* ItemRectTransform() const { return itemRect_.Get(); }
    engine::Image* ItemImage() const { return _itemRawImage.Get(); }
    engine::Image* CheckImage() const { return _checkMarkerRawImage.Get(); }
    // Cross-fades the icon into its check mark over 0.1 s.
    void Check();
    // Swaps the two graphics' opacities over overtime seconds of real time.
    engine::Routine SwitchIconsAlphas(engine::Graphic* first, engine::Graphic* second, float overtime);

private:
    engine::Sprite itemSprite_;
    engine::Weak<engine::RectTransform> itemRect_;
    engine::Weak<engine::Image> _itemRawImage, _checkMarkerRawImage;
    engine::Weak<engine::Animator> _animator;
};

}  // namespace Root
