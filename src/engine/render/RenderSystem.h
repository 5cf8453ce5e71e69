#pragma once
// engine/render: cameras, renderers (sprites, lines, meshes, text), sprites, fonts and text
// layout, the texture cache, draw layers, materials (a built-in shader found by name, its
// colour and render state set by name), and the per-frame draw list, with or without a
// window. Needs core, io (data files), scene (sprite fields); SDL2_image and SDL2_ttf.

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/core/SlotList.h"
#include "engine/core/Weak.h"

namespace engine {

class Camera;
class Component;
class DrawLayer;
class GameObject;
class Renderer;
class World;

// A part of a draw layer that takes pointer hits, as drawn in the last frame.
struct RaycastTarget {
    // First, together: a hit test reads them for every slot, and the rest only for a slot hit.
    Rect clip{};
    std::array<Vec2, 4> screenQuad{};  // bottom-left, top-left, top-right, bottom-right
    Weak<Component> target;
    // The instance id target was set for: ids are never reused, so a slot whose id matches a
    // part holds that part, known without reading the weak handle's shared flag.
    uint64_t targetId = 0;
    // Asked at hit time: whether the part takes a hit at that screen point now (null: always).
    bool (*takesHits)(const Component&, Vec2 screen) = nullptr;
    // What screenQuad was worked out from: the part's local rectangle, its local-to-world
    // matrix and the world-to-screen projection. A part that did not move keeps its quad.
    Rect quadLocal{};
    Transform::Matrix quadMatrix{};
    DrawContext::Projection quadProjection{};
    const Camera* camera = nullptr;    // null for screen-overlay canvases
    // Draw order key, the same as the items'.
    int pass = 0, layer = 0, order = 0;
    float depth = 0;
};

// The per-world drawing module: knows the screen size, the cameras, renderers and draw
// layers (the UI's canvases), has the layers lay themselves out and builds the frame's draw
// list (in FramePhase::Render), headless or not. Made on first use by any camera, renderer
// or layer.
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
    // A screen size in pixels the game asks a desktop window to take; the window applies it
    // (headless runs have none to resize). The last request wins.
    void RequestWindowSize(int width, int height) { windowRequest_ = {width, height}; }
    std::optional<std::pair<int, int>> TakeWindowSizeRequest() { return std::exchange(windowRequest_, std::nullopt); }
    // Whether the desktop window covers the screen; the window applies a change.
    void SetFullScreen(bool on) {
        fullScreen_ = on;
        fullScreenRequest_ = on;
    }
    bool FullScreen() const { return fullScreen_; }
    std::optional<bool> TakeFullScreenRequest() { return std::exchange(fullScreenRequest_, std::nullopt); }

    // Layout, then the draw list: cameras in increasing depth, each drawing the renderers
    // and world or camera layers it sees sorted by sorting layer, order and z (farther
    // first), then screen-overlay layers in increasing sorting order.
    void Build();
    // Lays out every layer now (as Build does first), so rectangles read current.
    void UpdateLayout();
    const DrawList& GetDrawList() const { return list_; }
    // The draw list of a display (0: the main screen, the same as GetDrawList()); empty for
    // a display that is not active or that no camera targets.
    const DrawList& GetDrawList(int display) const;

    // Displays the device has (the window runner counts them; a headless run is told).
    // Display 0 is always active; another draws once activated, with the cameras that target
    // it. Its screen is the main screen's size, and the main screen's pointer does not reach it.
    int DisplayCount() const { return displayCount_; }
    void SetDisplayCount(int count);
    // False when the device has no such display.
    bool ActivateDisplay(int display);
    bool DisplayActive(int display) const;
    // The active displays other than the main screen, in increasing order.
    std::vector<int> ActiveOtherDisplays() const;
    // For runs where nobody sees most frames (headless): Build makes draw items only when
    // `pictureDue` says a picture will be taken of the frame. Other frames are still laid
    // out, keep their pointer hits and load what drawing would (sprites, text layouts),
    // but their draw list stays empty. Without it (the default) every frame is drawn.
    void DrawOnlyWhen(std::function<bool()> pictureDue) { pictureDue_ = std::move(pictureDue); }
    // Whether the last Build made the draw items of its frame.
    bool Drew() const { return drew_; }

    // Parts that take hits under a screen point (the UI's graphics), topmost first, as drawn
    // in the last Build.
    std::vector<Component*> RaycastAll(Vec2 screenPoint) const;
    Component* Raycast(Vec2 screenPoint) const;

    // Cameras in drawing order, as of the last Build: the main screen's, then other displays'.
    const std::vector<Camera*>& Cameras() const { return cameras_; }

    // --- Used by components ---
    void Add(Renderer* r);
    void Remove(Renderer* r);
    void Add(DrawLayer* layer);
    void Remove(DrawLayer* layer);
    // A camera was enabled or disabled: the cameras are looked up again when next asked for.
    void CamerasChanged() { camerasChanged_ = true; }
    // Enabled, live cameras in lookup order.
    const std::vector<Camera*>& EnabledCameras();
    // A part that takes hits at that draw order key, to fill in: slots are kept from the last
    // frame, so a target that is the same as last frame's is not set again (setting one costs
    // a shared count), and the hit order is sorted again only when a slot's key moved.
    RaycastTarget& NewRaycastTarget(int pass, int layer, int order, float depth);

private:
    // Hits at a screen point, topmost first, while take(part) answers true.
    template <class Take>
    void VisitHits(Vec2 screen, Take&& take) const;
    void Collect(DrawList& list, Camera* camera, int pass, const std::vector<DrawLayer*>& layers);
    void Finish(DrawList& list, size_t firstItem);
    const std::vector<DrawLayer*>& LiveLayers();

    World& world_;
    int systemId_ = 0;
    Vec2 screen_;
    DrawList list_;
    // Display n's list at n - 1; made when that display is activated.
    std::vector<DrawList> otherLists_;
    int displayCount_ = 1;
    const DrawList noList_;
    const std::vector<Renderer*> noRenderers_;
    MissingTextureReports missingTextures_;
    SlotList<Renderer> renderers_;
    SlotList<DrawLayer> layers_;
    std::vector<DrawLayer*> roots_;
    std::vector<DrawLayer*> frameLayers_, overlay_;  // of the frame being built, kept for their room
    // Enabled cameras in lookup order, found again only after one is enabled or disabled
    // (weak: one found before its OnEnable may go without an OnDisable).
    std::vector<Weak<Camera>> knownCameras_;
    std::vector<Camera*> liveCameras_;
    bool camerasChanged_ = true;
    std::vector<Camera*> cameras_;
    // Targets stay in the slots they were added in (so an unchanged one is not set again);
    // raycastOrder_ lists the slots in draw order, found again only when a key moved.
    std::vector<RaycastTarget> raycast_;
    size_t raycastUsed_ = 0;  // slots of raycast_ filled this frame
    bool raycastKeysMoved_ = true;  // since raycastOrder_ was made
    std::vector<uint32_t> raycastOrder_;
    // Draw-order key of one item; index (from the span's first item) keeps equal keys in
    // the order they were added.
    struct SortKey {
        int layer, order;
        float depth;
        uint32_t index;
        bool operator==(const SortKey&) const = default;
    };
    // The last frame's sort of each span Finish ordered, reused while its keys stay the same
    // (a still scene sorts nothing).
    struct SortMemo {
        std::vector<SortKey> keys;
        std::vector<uint32_t> order;
    };
    std::vector<SortKey> keys_;
    std::vector<SortMemo> memos_;
    size_t spans_ = 0;  // Finish calls this frame
    std::vector<DrawItem> scratch_;
    std::function<bool()> pictureDue_;
    bool drew_ = false;
    std::optional<std::pair<int, int>> windowRequest_;
    bool fullScreen_ = false;
    std::optional<bool> fullScreenRequest_;
};

}  // namespace engine
