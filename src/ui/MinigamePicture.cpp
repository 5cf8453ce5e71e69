/*
 * Links a UI rectangle, the screen and a camera's view. FitCameraToPicture turns the rectangle's
 * pixel bounds into viewport fractions, and PictureToWorld sends a screen point back through the
 * same rectangle to the camera. Nothing is remembered between calls, so the fit has to be repeated
 * when the picture or the screen changes size.
 */
#include "ui/MinigamePicture.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"

namespace Root {

bool PictureScreenRect(const engine::RectTransform& picture, engine::Rect& pixels) {
    constexpr float kFar = std::numeric_limits<float>::max();
    engine::Vec2 lo{kFar, kFar}, hi{-kFar, -kFar};
    for (engine::Vec2 corner : picture.WorldCorners()) {
        const engine::Vec2 p = engine::WorldToScreenPointFor(picture.GetGameObject(), corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Bounds without width or height fail here, before pixels is written.
    if (!(hi.x > lo.x) || !(hi.y > lo.y)) return false;
    pixels = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}

bool FitCameraToPicture(engine::Camera& camera, const engine::RectTransform& picture) {
    const engine::Vec2 screen = engine::RenderSystem::Of(camera.GetWorld()).ScreenSize();
    engine::Rect pixels;
    if (screen.x <= 0 || screen.y <= 0 || !PictureScreenRect(picture, pixels)) return false;
    // A picture 1024 pixels wide starting at x 448 on a 1920-pixel screen gets x 0.233 and width
    // 0.533.
    camera.viewport = {pixels.x / screen.x, pixels.y / screen.y, pixels.width / screen.x, pixels.height / screen.y};
    return true;
}

engine::Vec3 PictureToWorld(const engine::RectTransform& picture, const engine::Camera& camera, engine::Vec2 screen) {
    engine::Vec2 local;
    engine::ScreenPointToLocalPoint(picture, screen, local);
    const engine::Rect r = picture.GetRect();
    // Guards the divisions below; the camera's own position stands in for a point.
    if (r.width <= 0 || r.height <= 0) return camera.GetTransform().Position();
    return camera.ViewportToWorldPoint({(local.x - r.x) / r.width, (local.y - r.y) / r.height});
}

}  // namespace Root
