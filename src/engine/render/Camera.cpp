/*
 * Converts between world units, screen pixels and viewport fractions for an orthographic view.
 * PixelRect scales the normalised viewport by the render system's current screen size, and the
 * other conversions build on it with nothing cached, so a resize shows at the next call. Only the
 * transform's position is read here, not its rotation or scale. Enabling and disabling tell the
 * render system that its camera list changed, and Main picks from that list.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/core/World.h"

namespace engine {

Camera* Camera::Main(World& world) {
    // Every enabled camera made the render system; without one there is no camera.
    auto* rs = world.FindModule<RenderSystem>();
    if (!rs) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : rs->EnabledCameras()) {
        if (c->GetGameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::OnEnable() { RenderSystem::Of(GetWorld()).CamerasChanged(); }

void Camera::OnDisable() {
    // FindModule can give null, so a camera disabled in a world with no render system just skips
    // the notice.
    if (auto* rs = GetWorld().FindModule<RenderSystem>()) rs->CamerasChanged();
}

Rect Camera::PixelRect() const {
    Vec2 screen = RenderSystem::Of(GetWorld()).ScreenSize();
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x, viewport.height * screen.y};
}

float Camera::Aspect() const {
    Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

// With orthographicSize 5.12 and a rectangle 1024 pixels high, 10.24 / 1024 gives 0.01 units per
// pixel.
float Camera::UnitsPerPixel() const {
    Rect r = PixelRect();
    return r.height > 0 ? 2.0f * orthographicSize / r.height : 0.0f;
}

Rect Camera::WorldRect() const {
    Vec3 p = GetTransform().Position();
    float h = 2 * orthographicSize, w = h * Aspect();
    return {p.x - w / 2, p.y - h / 2, w, h};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    Rect r = PixelRect();
    Vec3 p = GetTransform().Position();
    // Height sets the scale for both axes, so pixels stay square. A size of zero or less puts
    // every point at the rectangle's centre instead of dividing by zero.
    float ppu = orthographicSize > 0 ? r.height / (2 * orthographicSize) : 0;
    return {r.x + r.width / 2 + (world.x - p.x) * ppu, r.y + r.height / 2 + (world.y - p.y) * ppu};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen, float z) const {
    Rect r = PixelRect();
    Vec3 p = GetTransform().Position();
    float upp = UnitsPerPixel();
    return {p.x + (screen.x - r.x - r.width / 2) * upp, p.y + (screen.y - r.y - r.height / 2) * upp, z};
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
    Rect r = PixelRect();
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0, r.height > 0 ? (screen.y - r.y) / r.height : 0};
}

Vec2 Camera::ViewportToScreenPoint(Vec2 v) const {
    Rect r = PixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height};
}

Vec2 Camera::WorldToViewportPoint(Vec3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }

Vec3 Camera::ViewportToWorldPoint(Vec2 v, float z) const { return ScreenToWorldPoint(ViewportToScreenPoint(v), z); }

}  // namespace engine
