/*
 * Keeps a video backdrop lined up with one camera and queues its draws. Follow copies the camera's
 * position to this object, picks a layer the camera sees and sets the lowest sort keys; Collect
 * then turns the camera's view into coordinates relative to that position and adds black, with the
 * picture on top. Both reach the camera through a weak reference and do nothing when it is gone.
 */
#include "engine/video/VideoSurface.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void VideoSurface::Follow() {
    Camera* cam = camera.Get();
    if (!cam) return;
    GetTransform().SetPosition(cam->GetTransform().Position());
    // Takes the lowest-numbered layer the camera sees and stops there; if it sees none of the 32,
    // the object keeps its layer.
    for (int layer = 0; layer < 32; ++layer)
        if (cam->Sees(layer)) {
            if (GetGameObject().Layer() != layer) GetGameObject().SetLayer(layer);
            break;
        }
    // The far plane: before everything else the camera draws.
    const auto& layers = SortingLayers::Of(GetWorld()).Names();
    if (!layers.empty()) sortingLayer = layers.front();
    sortingOrder = INT_MIN;
}

void VideoSurface::Collect(DrawContext& context) {
    VideoPlayer* video = player.Get();
    Camera* cam = camera.Get();
    if (!video || !cam || !video->IsPlaying()) return;
    const auto& cameras = RenderSystem::Of(GetWorld()).Cameras();
    // The context names its camera by index, so the range check must come before the lookup. For
    // another camera's pass nothing is added.
    if (context.camera < 0 || context.camera >= static_cast<int>(cameras.size()) ||
        cameras[static_cast<size_t>(context.camera)] != cam)
        return;
    const Rect view = cam->WorldRect();
    const Vec3 at = GetTransform().Position();
    const Rect local{view.x - at.x, view.y - at.y, view.width, view.height};
    context.AddSolid(local, Color{0, 0, 0, 1});
    const int texture = video->Texture();
    // The black is already queued here, so a playing video without a usable texture shows as a
    // black view.
    if (texture <= 0) return;
    const auto& entry = TextureCache::Of(World::Current()).Get(texture);
    if (!entry.ok() || entry.height <= 0 || local.height <= 0) return;
    const float pictureAspect = static_cast<float>(entry.width) / static_cast<float>(entry.height);
    const float viewAspect = local.width / local.height;
    float w = local.width, h = local.height;
    // A picture of 1920 by 1080 (1.78) in a view of 8 by 6 (1.33) is the wider one: w stays 8, h
    // becomes 4.5, and the centring below leaves 0.75 of black above and under it.
    if (pictureAspect > viewAspect) h = w / pictureAspect;
    else w = h * pictureAspect;
    ResolvedSprite sprite;
    sprite.texture = texture;
    sprite.source = {0, 0, static_cast<float>(entry.width), static_cast<float>(entry.height)};
    sprite.size = {sprite.source.width, sprite.source.height};
    const Rect fitted{local.x + (local.width - w) / 2, local.y + (local.height - h) / 2, w, h};
    context.AddSprite(sprite, fitted, Color::White());
}

}  // namespace engine
