#pragma once
#include "engine/core/Math.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Root {

// The minigame popup's picture is the rectangle its camera draws into: the camera's viewport
// follows the rectangle on screen, so the opening keeps the picture's shape (4:3 for the
// 1024x768 popup) on any screen, and a pointer over the picture maps to the camera's world.

// The picture's rectangle in screen pixels (bottom-left origin); false when it has no area.
bool PictureScreenRect(const engine::RectTransform& picture, engine::Rect& pixels);
// Sets the camera's viewport to the picture's place on the screen; false (camera untouched)
// when the picture has no area on it.
bool FitCameraToPicture(engine::Camera& camera, const engine::RectTransform& picture);
// The world point of the camera under a screen point, read through the picture: the same
// fraction of the picture is the same fraction of the camera's view.
engine::Vec3 PictureToWorld(const engine::RectTransform& picture, const engine::Camera& camera, engine::Vec2 screen);

}  // namespace Root
