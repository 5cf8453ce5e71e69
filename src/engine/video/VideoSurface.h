#pragma once
#include "engine/core/Weak.h"
#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class VideoPlayer;

// Draws a video player's picture behind everything one camera shows: black over the whole
// view, the picture fitted inside it keeping its aspect. Made by the player on an object of
// its own, which takes a layer its camera draws, so a camera narrowed to a few layers still
// shows the video. Assumes its object is not rotated or scaled.
class VideoSurface : public Renderer {
public:
    Weak<VideoPlayer> player;
    Weak<Camera> camera;

    // Follows the camera: its position and a layer the camera sees.
    void Follow();
    void Collect(DrawContext& context) override;
};

}  // namespace engine
