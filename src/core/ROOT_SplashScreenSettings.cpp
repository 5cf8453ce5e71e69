/*
 * Connects the splash scene's canvas, fading group and image slot: Awake hides the group, Init
 * binds the canvas to the main camera, and the setters then change what shows. The canvas parts
 * are held weakly and tested before use.
 */
#include "core/ROOT_SplashScreenSettings.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Root {

engine::Camera* ROOT_SplashScreenSettings::Camera() const { return engine::Camera::Main(GetWorld()); }

void ROOT_SplashScreenSettings::Awake() {
    // A group set with the scene is kept. The lookup must come before the alpha is set, or there
    // may be no group to hide.
    if (!canvasGroup) canvasGroup.Reset(GetComponent<engine::CanvasGroup>());
    SetCanvasGroupAlpha(0);
}

void ROOT_SplashScreenSettings::Init() {
    engine::Canvas* c = canvas.Get();
    if (!c) return;
    c->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    c->worldCamera.Reset(Camera());
}

void ROOT_SplashScreenSettings::SetCanvasGroupAlpha(float newAlpha) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = newAlpha;
}

float ROOT_SplashScreenSettings::CanvasGroupAlpha() const {
    const engine::CanvasGroup* group = canvasGroup.Get();
    // No group reads as fully transparent.
    return group ? group->alpha : 0.0f;
}

void ROOT_SplashScreenSettings::FillSpriteSlot(const engine::Sprite& sprite) {
    engine::Image* slot = spriteSlot.Get();
    if (!slot) return;
    slot->sprite = sprite;
    // An empty slot shows nothing, not its plain colour.
    slot->SetEnabled(!sprite.Empty());
}

}  // namespace Root
