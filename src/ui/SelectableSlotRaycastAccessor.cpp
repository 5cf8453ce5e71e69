/*
 * Passes hover, deselection and interaction lookups on to the slot it stands for, and reports its
 * size in world units. Init has to run before ColliderSize gives a useful result, since it finds
 * the collider and sets the scale factor. Activity is worked out from the slot's candidates on
 * each call, not taken from the last selection.
 */
#include "ui/SelectableSlotRaycastAccessor.h"

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "ui/InputEnums.h"
#include "ui/RaycastAccessorsGroup.h"
#include "ui/SelectableSlot.h"

namespace Root {

void SelectableSlotRaycastAccessor::Init() {
    // UI objects measure in canvas pixels; a hundredth brings them to world units.
    _colliderScaleFactor = GetGameObject().GetRectTransform() ? 0.01f : 1.0f;
    _associatedCollider.Reset(GetComponent<engine::BoxCollider2D>());
    if (SelectableSlot* slot = _associatedSlot.Get()) slot->Deselect(0);
    GetGameObject().SetLayer(kLayer);
}

// The hover and deselect paths come through here and log a missing slot; IsActive and
// GetInteractionSceneObject read the reference directly and stay silent.
SelectableSlot* SelectableSlotRaycastAccessor::GetSelectableSlot() const {
    SelectableSlot* slot = _associatedSlot.Get();
    if (!slot) ROOT_DebugManager::LogError(GetGameObject().Name() + ": Associated selectable slot not assigned");
    return slot;
}

bool SelectableSlotRaycastAccessor::IsActive() const {
    SelectableSlot* slot = _associatedSlot.Get();
    SelectableObject* active = slot ? slot->GetActiveStation() : nullptr;
    return active && active->CheckIfActive();
}

void SelectableSlotRaycastAccessor::OnHover(int playerId) {
    if (SelectableSlot* slot = GetSelectableSlot()) slot->Select(playerId);
}

void SelectableSlotRaycastAccessor::OnDeselect(int playerId) {
    if (SelectableSlot* slot = GetSelectableSlot()) slot->Deselect(playerId);
}

engine::GameObject* SelectableSlotRaycastAccessor::GetInteractionSceneObject(ActionButtonType button) {
    SelectableSlot* slot = _associatedSlot.Get();
    return slot ? slot->GetInteractionSceneObject(button) : nullptr;
}

engine::Vec2 SelectableSlotRaycastAccessor::FrameSize() const {
    if (engine::RectTransform* rect = _selectionFrameSizeTransform.Get()) {
        const engine::Vec2 size = rect->Size();
        const engine::Vec3 scale = rect->LossyScale();
        // The scale is applied to each axis by itself: a 200 by 100 rectangle at scale 0.01 gives
        // 2 by 1.
        return {size.x * scale.x, size.y * scale.y};
    }
    return ColliderSize();
}

engine::Vec2 SelectableSlotRaycastAccessor::ColliderSize() const {
    engine::BoxCollider2D* box = _associatedCollider.Get();
    // A 150 by 80 box on a UI object gives 1.5 by 0.8; without a collider the size is zero.
    return box ? box->size * _colliderScaleFactor : engine::Vec2{};
}

void SelectableSlotRaycastAccessor::SetGroup(RaycastAccessorsGroup* group) { _group.Reset(group); }

RaycastAccessorsGroup* SelectableSlotRaycastAccessor::GetGroup() const { return _group.Get(); }

bool SelectableSlotRaycastAccessor::IfBelongsToGroup(const RaycastAccessorsGroup* group) const { return _group.Get() == group; }

}  // namespace Root
