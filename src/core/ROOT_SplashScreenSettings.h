#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
class Image;
}  // namespace engine

namespace Root {

// The splash scene's settings: where the images show and how long each fades and stays.
class ROOT_SplashScreenSettings : public engine::Component {
public:
    engine::Weak<engine::Canvas> canvas;
    float fadeTime = 0.8f;
    float displayTime = 1;
    // The group whose alpha fades the image; the one on this object when not set.
    engine::Weak<engine::CanvasGroup> canvasGroup;
    engine::Weak<engine::Image> spriteSlot;

    float FadeTime() const { return fadeTime; }
    float DisplayTime() const { return displayTime; }
    // The camera the canvas renders through.
    virtual engine::Camera* Camera() const;

    // The splash starts invisible.
    void Awake() override;
    // The canvas renders in screen space through Camera().
    void Init();
    void SetCanvasGroupAlpha(float newAlpha);
    // An empty sprite clears the slot.
    void FillSpriteSlot(const engine::Sprite& sprite);
    float CanvasGroupAlpha() const;
};

}  // namespace Root
