/*
 * Supplies the default behaviour selectables inherit: whether one can be chosen, how it is handed
 * to the event system, and where it lies. Awake must run first, as it caches the collider and
 * renderer; until then IsVisible returns true and the geometry comes from FrameTargetRect or the
 * transform. OnHover selects the widget at once, Select does so through a routine one frame later,
 * and OnDeselect clears the event system's selection. An override of Selectable decides whether
 * those calls have a widget to act on.
 */
#include "ui/SelectableObject.h"

#include "core/Extensions.h"
#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "ui/InputEnums.h"

namespace Root {

namespace {

// Inclusive comparisons: touching edges count, and so does a rectangle of zero size, such as the
// point WorldBoundsOf gives for a renderer that is no sprite.
bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}

// The world rectangle a renderer covers: a sprite's box, else the point of its object.
engine::Rect WorldBoundsOf(engine::Renderer& renderer) {
    const auto& tr = renderer.GetTransform();
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(&renderer)) {
        const engine::Rect local = sprite->LocalBounds();
        const engine::Vec2 corners[] = {{local.xMin(), local.yMin()}, {local.xMax(), local.yMin()},
                                        {local.xMin(), local.yMax()}, {local.xMax(), local.yMax()}};
        // All four corners are needed because rotation moves them off the axes: a 2 by 2 sprite
        // centred on its object and turned 45 degrees covers about 2.83 by 2.83.
        engine::Vec2 lo = tr.TransformPoint(corners[0]), hi = lo;
        for (const auto& c : corners) {
            const engine::Vec2 p = tr.TransformPoint(c);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    const engine::Vec3 p = tr.Position();
    return {p.x, p.y, 0, 0};
}

engine::EventSystem* EventSystemOf(const engine::Component& c) { return engine::EventSystem::Current(c.GetWorld()); }

}  // namespace

bool SelectableObject::IsActive() const { return IsActiveAndEnabled() && IsVisible(); }

void SelectableObject::Awake() {
    _frameTarget.Reset(GetComponent<engine::Collider2D>());
    _objectRenderer.Reset(GetComponent<engine::Renderer>());
}

engine::GameObject* SelectableObject::GetInteractionSceneObject(ActionButtonType button) {
    return button == ActionButtonType::ButtonDown ? nullptr : gameObject();
}

bool SelectableObject::CheckIfActive() const { return gameObject() && gameObject()->ActiveInHierarchy(); }

bool SelectableObject::TryHandleButtonEvent(ActionButtonType, ActionButtonEventType) { return false; }

bool SelectableObject::TryHandleDirection(AxisDirection, AxisDirection, ActionButtonEventType) { return false; }

void SelectableObject::Select(int) {
    if (!Selectable()) return;
    // Cancels a selection still waiting, so repeated calls within a frame select the widget once.
    StopRoutine(_delayedSelectRoutine);
    _delayedSelectRoutine = StartRoutine(DelayedSelect());
}

engine::Routine SelectableObject::DelayedSelect() {
    co_await engine::NextFrame{};
    // Asked again, since the widget may be gone after the wait.
    engine::Selectable* widget = Selectable();
    if (!widget) co_return;
    ROOT_DebugManager::Log(widget->GetGameObject().Name() + " selected from script");
    widget->Select();
}

void SelectableObject::OnDeselect(int) {
    if (!Selectable()) return;
    auto* events = EventSystemOf(*this);
    // Leaves the selection alone when it has already moved to another object.
    if (events && events->CurrentSelected() == gameObject()) events->SetSelectedGameObject(nullptr);
}

void SelectableObject::OnHover(int) {
    onHover.Raise();
    if (engine::Selectable* widget = Selectable()) widget->Select();
}

bool SelectableObject::IsVisible() const {
    engine::Renderer* renderer = _objectRenderer.Get();
    if (!renderer) return true;
    if (!renderer->IsActiveAndEnabled()) return false;
    const int layer = renderer->GetGameObject().Layer();
    const engine::Rect bounds = WorldBoundsOf(*renderer);
    for (engine::Camera* camera : engine::RenderSystem::Of(GetWorld()).EnabledCameras()) {
        // One camera is enough, but it must both include the layer and overlap the bounds.
        if (camera->Sees(layer) && Overlaps(camera->WorldRect(), bounds)) return true;
    }
    return false;
}

// IsActive is virtual, so the separate IsVisible call holds even for a kind whose override leaves
// visibility out.
bool SelectableObject::CanBeSelected() const { return IsActive() && !DontRequireSelect && !AutoSelect && IsVisible(); }

bool SelectableObject::IsSelected() const {
    auto* events = EventSystemOf(*this);
    return events && events->CurrentSelected() == gameObject();
}

void SelectableObject::Hide() { GetGameObject().SetActive(false); }

engine::Vec3 SelectableObject::GetPosition() const {
    if (auto* collider = _frameTarget.Get()) return engine::Vec3(collider->Bounds().center());
    return {};
}

// The collider comes first here, while GetCenter and GetCorners prefer the rectangle; with both
// present, size and centre come from different sources.
engine::Vec3 SelectableObject::GetSize() const {
    if (auto* collider = _frameTarget.Get()) {
        const engine::Rect b = collider->Bounds();
        return {b.width, b.height, 0};
    }
    if (auto* rect = FrameTargetRect.Get()) return engine::Vec3(rect->SizeDelta());
    return {};
}

engine::Vec2 SelectableObject::GetCenter() const {
    if (auto* rect = FrameTargetRect.Get()) return rect->TransformPoint(rect->GetRect().center());
    if (auto* collider = _frameTarget.Get()) return collider->Bounds().center();
    return GetTransform().Position().xy();
}

std::optional<std::array<engine::Vec2, 4>> SelectableObject::GetCorners() const {
    if (auto* rect = FrameTargetRect.Get()) return rect->WorldCorners();
    if (auto* collider = _frameTarget.Get()) {
        const engine::Rect b = collider->Bounds();
        return Extensions::GetCorners(b.center(), {b.width, b.height});
    }
    return std::nullopt;
}

}  // namespace Root
