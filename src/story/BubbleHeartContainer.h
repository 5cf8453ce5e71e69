#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Root {

// One heart of a hearts bubble: a background, a fill mask under it and the heart image
// under the mask, which the mask reveals from the bottom.
class BubbleHeartContainer : public engine::Component {
public:
    engine::Weak<engine::Transform> backgroundTransform, maskTransform, heartTransform;
    engine::Weak<engine::Animator> Animator;

    // Looks the rectangles and images up once.
    void Init();
    engine::Transform* CachedTransform() const { return &GetTransform(); }
    engine::RectTransform* ContainerRT() const { return containerRT_.Get(); }
    engine::RectTransform* BackgroundRT() const { return backgroundRT_.Get(); }
    engine::RectTransform* MaskRT() const { return maskRT_.Get(); }
    engine::RectTransform* HeartRT() const { return heartRT_.Get(); }
    engine::Image* BackgroundImage() const { return backgroundImage_.Get(); }
    engine::Image* HeartImage() const { return heartImage_.Get(); }

private:
    engine::Weak<engine::RectTransform> containerRT_, backgroundRT_, maskRT_, heartRT_;
    engine::Weak<engine::Image> backgroundImage_, heartImage_;
};

}  // namespace Root
