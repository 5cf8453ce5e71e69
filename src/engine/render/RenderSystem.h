#pragma once
#include <array>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/core/Weak.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class GameObject;
class Renderer;
class World;

// A UI graphic that takes pointer hits, as drawn in the last frame.
struct RaycastTarget {
    Weak<Graphic> graphic;
    std::array<Vec2, 4> screenQuad{};  // bottom-left, top-left, top-right, bottom-right
    Rect clip{};
    const Camera* camera = nullptr;    // null for screen-overlay canvases
    // Draw order key, the same as the items'.
    int pass = 0, layer = 0, order = 0;
    float depth = 0;
    uint32_t sequence = 0;
};

// The per-world drawing module: knows the screen size, the cameras, renderers and canvases,
// runs UI layout and builds the frame's draw list (in FramePhase::Render), headless or not.
// Made on first use by any camera, renderer or canvas.
class RenderSystem {
public:
    explicit RenderSystem(World& world);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    static RenderSystem& Of(World& world);
    // The screen size new render systems start with (the window runner sets its size).
    static void SetDefaultScreenSize(int width, int height);

    Vec2 ScreenSize() const { return screen_; }
    void SetScreenSize(Vec2 size);

    // Layout, then the draw list: cameras in increasing depth, each drawing the renderers
    // and world or camera canvases it sees sorted by sorting layer, order and z (farther
    // first), then screen-overlay canvases in increasing sorting order.
    void Build();
    // Lays out every canvas now (as Build does first), so rectangles read current.
    void UpdateLayout();
    const DrawList& GetDrawList() const { return list_; }

    // Graphics under a screen point, topmost first, as drawn in the last Build.
    std::vector<Graphic*> RaycastAll(Vec2 screenPoint) const;
    Graphic* Raycast(Vec2 screenPoint) const;

    // Cameras in drawing order, as of the last Build.
    const std::vector<Camera*>& Cameras() const { return cameras_; }

    // --- Used by components ---
    void Add(Renderer* r);
    void Remove(Renderer* r);
    void Add(Canvas* c);
    void Remove(Canvas* c);
    void AddRaycastTarget(RaycastTarget target);

private:
    void Collect(Camera* camera, int pass, std::vector<Canvas*>& canvases);
    void Finish(size_t firstItem, const Rect& bounds, const Camera* camera);
    std::vector<Canvas*> LiveCanvases();

    World& world_;
    int systemId_ = 0;
    Vec2 screen_;
    DrawList list_;
    std::vector<Renderer*> renderers_;
    std::vector<Canvas*> canvases_;
    std::vector<Camera*> cameras_;
    std::vector<RaycastTarget> raycast_;
    std::vector<uint32_t> order_;
    std::vector<DrawItem> scratch_;
    uint32_t sequence_ = 0;
};

}  // namespace engine
