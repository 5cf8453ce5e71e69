#pragma once
// engine/ui: canvases (the draw layers of the UI), graphics, images and texts, selectables
// and widgets, layout groups and the UI event system. Needs core, scene, render and input.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/DrawLayer.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Camera;
class GameObject;
class LayoutTree;
class RectTransform;
class RenderSystem;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// Root of a UI tree. Screen overlay: canvas units are screen pixels divided by the scale
// factor, drawn over every camera. Camera: the canvas fills worldCamera's view at
// planeDistance and sorts with that camera's sprites (overlay when no camera is set).
// World: the canvas is an ordinary object seen by the cameras that see its layer.
class Canvas : public DrawLayer {
public:
    Canvas();
    ~Canvas() override;

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Weak<Camera> worldCamera;
    float planeDistance = 100;
    float scaleFactor = 1;
    StampedString sortingLayer{"Default"};
    int sortingOrder = 0;

    RectTransform* Rect() const;
    // The camera that turns its screen points into canvas points; null for overlay.
    Camera* EventCamera() const;
    bool IsOverlay() const override;
    bool IsRootCanvas() const;
    Canvas* RootCanvas();

    // Sizes and places the root rectangle for the screen (screen modes), then lays out.
    void PrepareFrame(Vec2 screen) override;
    // Adds the canvas's graphics, in hierarchy order, to the context.
    void Collect(DrawContext& context, RenderSystem& system, int pass) override;

    // --- As a draw layer ---
    bool IsRootLayer() const override { return IsRootCanvas(); }
    bool IsWorldSpace() const override { return renderMode == CanvasRenderMode::WorldSpace; }
    Camera* LayerCamera() const override { return EventCamera(); }
    const StampedString& SortingLayerName() const override { return sortingLayer; }
    int SortingOrder() const override { return sortingOrder; }

    void OnEnable() override;
    void OnDisable() override;

    // Layout passes run for this canvas so far.
    uint64_t LayoutPasses() const;

private:
    // Whether it is a root and its scaler, as of a state of the world's tree: asked for every
    // canvas every frame, they change only with the tree (parents, enabling, components).
    void KnowTree() const;
    // The subtree in drawing order, kept as of a state of the world's tree, so that a frame
    // reads a list instead of walking children and component lists. It holds only what is
    // alive, active and enabled: a change of any of them is a change of the tree.
    struct PlanEntry {
        uint64_t objectId;    // kept here: a frame then reads no object, only its rectangle and parts
        RectTransform* rect;  // null for an object without one: it draws nothing
        int parent;           // entry of the parent object, -1 for the canvas's own
        uint32_t firstPart, modifiers, graphics;  // in planParts_: groups, masks and canvases, then graphics
    };
    struct PlanState {
        float alpha;
        bool blocks;
        engine::Rect clip;
    };
    // What a frame nobody sees does of the plan: its graphics still resolve or lay out what
    // they would draw, and those that take hits leave targets clipped by the masks above them.
    // Which graphics take hits changes only with the tree (raycastTarget and the groups'
    // gates stamp it), so it is worked out with the plan and no group is read per frame.
    struct UnseenEntry {
        uint64_t objectId;
        RectTransform* rect;
        uint32_t firstGraphic, graphics;  // in unseenGraphics_
        uint32_t clipFrom, clip;  // in unseenClips_: the parent's clip and its own (0: the screen's)
        uint16_t masks;
        uint8_t reads;  // what its graphics read between them, targets included
    };
    struct UnseenGraphic {
        Graphic* graphic;
        Graphic::UnseenWork work;
        uint64_t id;  // its instance id, for its hit slot
        uint8_t reads;  // Graphic::UnseenReads; a target reads both
        bool target;
    };
    void KnowDrawPlan();
    void AddToPlan(GameObject& o, int parent);
    void PlanUnseen();
    void CollectUnseen(DrawContext& context, RenderSystem& system, int pass);
    std::vector<UnseenEntry> unseenEntries_;
    std::vector<UnseenGraphic> unseenGraphics_;
    std::vector<engine::Rect> unseenClips_;
    std::vector<PlanEntry> plan_;
    std::vector<Component*> planParts_;
    // Per part of planParts_: for a graphic, what it reads when unseen (Graphic::ReadsWhenUnseen).
    std::vector<uint8_t> planUnseenReads_;
    std::vector<PlanState> planStates_;  // per entry, this frame's
    uint64_t planGeneration_ = 0;
    bool planKnown_ = false;
    std::unique_ptr<LayoutTree> layout_;
    mutable uint64_t treeGeneration_ = 0;
    mutable bool treeKnown_ = false, isRoot_ = true;
    mutable Weak<Component> scaler_;
};

// Sets its canvas's scale factor: constant, or from a reference resolution blending the
// width and height ratios (0 = match width, 1 = match height) in log space.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;
    Vec2 referenceResolution{2048, 1024};
    float matchWidthOrHeight = 0;

    float ScaleFor(Vec2 screen) const;

private:
    // Asked every frame for a screen that seldom changes: the last answer is kept.
    struct ScaleKey {
        Vec2 screen, reference;
        float match;
        bool operator==(const ScaleKey&) const = default;
    };
    mutable ScaleKey scaleKey_{};
    mutable float scale_ = 0;
    mutable bool scaleKnown_ = false;
};

// Fades and gates a UI subtree: alpha multiplies the graphics below; interactable false
// disables the selectables below; blocksRaycasts false lets pointer hits fall through.
// The gates are set through setters, which start a new state of the world's tree, so
// widgets below keep what the groups allow between changes instead of walking their parents
// every frame.
class CanvasGroup : public Component {
public:
    CanvasGroup() { AddKindBits(kUiCanvasGroup); }

    float alpha = 1;
    HitSwitch blocksRaycasts{*this, true};

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool IgnoresParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on);

private:
    void GateChanged();
    bool interactable_ = true;
    bool ignoreParentGroups_ = false;
};

// Clips the graphics below it to its rectangle, for drawing and for pointer hits.
class RectMask : public Component {
public:
    RectMask() { AddKindBits(kUiRectMask); }
};

// Whether groups above the object let its selectables be used.
bool GroupsAllowInteraction(const GameObject& object);

// Screen point to the local point of a UI rectangle, through the camera of its canvas
// (null for overlay). False when the rectangle's plane cannot be reached.
bool ScreenPointToLocalPoint(const RectTransform& rect, Vec2 screen, Vec2& local);
// The screen point of a world point in the UI rectangle's canvas.
Vec2 WorldToScreenPointFor(const GameObject& uiObject, Vec2 world);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen);

}  // namespace engine
