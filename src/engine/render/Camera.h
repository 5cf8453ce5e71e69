#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An orthographic camera looking down the z axis. orthographicSize is half the visible
// height in world units; viewport is the normalised part of the screen it draws into.
// Screen points are pixels from the screen's bottom-left corner, y up.
class Camera : public Component {
public:
    float orthographicSize = 5.12f;
    float depth = 0;        // cameras draw in increasing depth
    int cullingMask = -1;   // bit n: draws objects of layer n
    Rect viewport{0, 0, 1, 1};
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    bool clear = true;
    // The display it draws on: 0 is the main screen; another draws only once activated
    // (RenderSystem::ActivateDisplay), into that display's own draw list.
    int targetDisplay = 0;

    // The camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* Main(World& world);

    Rect PixelRect() const;
    float Aspect() const;
    float UnitsPerPixel() const;
    bool Sees(int layer) const { return (cullingMask >> (layer & 31)) & 1; }

    Vec2 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec2 screen, float z = 0) const;
    Vec2 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec2 viewportPoint, float z = 0) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const;
    Vec2 ViewportToScreenPoint(Vec2 viewportPoint) const;
    // The world rectangle the camera shows.
    Rect WorldRect() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
