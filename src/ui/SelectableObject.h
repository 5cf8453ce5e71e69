#pragma once
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace engine {
class Collider2D;
class GameObject;
class RectTransform;
class Renderer;
class Selectable;
}  // namespace engine

namespace Root {

// The input layer's shared enums (ui/InputEnums.h), declared only: every screen includes this
// header, few of them need the values.
enum class ActionButtonType : int;
enum class ActionButtonEventType : int;
enum class AxisDirection : int;

// Anything the controller selection of an input view can land on. Each kind says whether it
// is active, whether navigation may pick it, where it is (for the directional search and the
// selection frame) and what it does with face buttons and stick directions while selected.
class SelectableObject : public engine::Component {
public:
    // The rectangle the selection frame fits (UI selectables); null for world selectables.
    engine::Weak<engine::RectTransform> FrameTargetRect;
    // A button kind counts as active without being fully on screen.
    bool DontRequireVisibility = false;
    // Never chosen by navigation.
    bool AutoSelect = false;
    // Gets face buttons and directions from its view without being selected; never chosen
    // by navigation.
    bool DontRequireSelect = false;
    // Raised when the object is hovered.
    engine::Event<> onHover;

    // The 2D collider on the same object (taken on wake): world selectables are framed and
    // measured by its bounds.
    engine::Collider2D* FrameTarget() const { return _frameTarget.Get(); }

    // --- Overridable, in this order ---
    // Active and enabled, and visible.
    virtual bool IsActive() const;
    // Takes the collider and the renderer of the object.
    void Awake() override;
    void Start() override {}
    // Null for ButtonDown, else this object.
    virtual engine::GameObject* GetInteractionSceneObject(ActionButtonType button);
    // The object is active in the hierarchy (kinds add their widget's state).
    virtual bool CheckIfActive() const;
    // True when the event was handled. The base handles nothing.
    virtual bool TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType);
    virtual bool TryHandleDirection(AxisDirection direction, AxisDirection previousDirection,
                                    ActionButtonEventType eventType);
    // The engine widget this object drives, or null.
    virtual engine::Selectable* Selectable() const { return nullptr; }
    // Selects the engine widget one frame later, so its own submit acts on it.
    virtual void Select(int playerId);
    virtual void OnDeselect(int playerId);
    // Raises onHover and makes the engine widget the event system's selection.
    virtual void OnHover(int playerId);
    virtual bool CanBeHovered() const { return true; }
    virtual bool IsHidden() const { return false; }

    // No renderer, or its renderer is seen by some camera.
    bool IsVisible() const;
    // Active, visible, and neither AutoSelect nor DontRequireSelect.
    bool CanBeSelected() const;
    // The event system's selection is this object.
    bool IsSelected() const;
    void Hide();

    engine::RectTransform* GetFrameTarget() const { return FrameTargetRect.Get(); }
    // Centre of the collider bounds; zero without a collider.
    engine::Vec3 GetPosition() const;
    // Collider bounds size; else the rectangle's size delta; else zero.
    engine::Vec3 GetSize() const;
    // Rectangle centre in world space; else collider bounds centre; else the object's position.
    engine::Vec2 GetCenter() const;
    // Rectangle: bottom-left, top-left, top-right, bottom-right. Collider: top-right, top-left,
    // bottom-right, bottom-left. None without either. The search joins them into edges in
    // this order.
    std::optional<std::array<engine::Vec2, 4>> GetCorners() const;

protected:
    engine::RoutineHandle _delayedSelectRoutine;
    engine::Weak<engine::Renderer> _objectRenderer;
    engine::Weak<engine::Collider2D> _frameTarget;

private:
    engine::Routine DelayedSelect();
};

}  // namespace Root
