#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventSystem.h"
#include "engine/core/Weak.h"

namespace engine {

class RectTransform;
class Scrollbar;

// Scrolls its content rectangle inside a viewport by dragging, with elastic or clamped edges
// and inertia. Normalised positions run 0..1 (0 = left or bottom edge of the content shown).
class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Weak<RectTransform> content;
    Weak<RectTransform> viewport;  // the object's own rectangle when unset
    bool horizontal = true, vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    Weak<Scrollbar> horizontalScrollbar;
    Weak<Scrollbar> verticalScrollbar;
    Event<Vec2> onValueChanged;

    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    float HorizontalNormalizedPosition();
    float VerticalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    // Moves the content the least that brings the rectangle (one of the content's) wholly
    // into the view, on the axes that scroll: a rectangle larger than the view shows its top
    // or left edge. The content's edges stay where dragging may leave them.
    void ScrollToShow(const RectTransform& target);
    bool Dragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    RectTransform* View() const;
    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 p);
    void SetNormalized(int axis, float v);
    float Normalized(int axis);
    void UpdateScrollbars();
    void HookScrollbars();

    Bounds view_{}, content_{};
    // What content_ was worked out from, compared bit for bit: a scroll view at rest (most
    // frames) keeps its bounds without placing the content's corners again.
    struct BoundsKey {
        Rect view, content;
        Transform::Matrix viewMatrix, contentMatrix;
        Vec2 pivot;
    };
    BoundsKey boundsKey_{};
    bool boundsKnown_ = false;
    Bounds prevView_{}, prevContent_{};
    Vec2 prevPosition_{};
    Vec2 velocity_{};
    Vec2 pointerStart_{}, contentStart_{};
    bool dragging_ = false;
    bool hasPrev_ = false;
    bool updatingScrollbars_ = false;
    Subscription hSub_, vSub_;
    Scrollbar* hooked_[2] = {nullptr, nullptr};
};

}  // namespace engine
