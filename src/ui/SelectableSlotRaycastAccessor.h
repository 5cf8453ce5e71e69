#pragma once
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "ui/SelectableObject.h"

namespace engine {
class BoxCollider2D;
class RectTransform;
}  // namespace engine

namespace Root {

class RaycastAccessorsGroup;
class SelectableSlot;

// Stands for a SelectableSlot to the searches: its box collider is what they see. It puts
// itself on the slot-proxy layer, which pointer picking ignores.
class SelectableSlotRaycastAccessor : public SelectableObject {
public:
    static constexpr int kLayer = 12;

    engine::Weak<SelectableSlot> _associatedSlot;
    // Gives the frame size when set.
    engine::Weak<engine::RectTransform> _selectionFrameSizeTransform;
    engine::Weak<RaycastAccessorsGroup> _group;
    float _colliderScaleFactor = 1;

    engine::BoxCollider2D* AssociatedCollider() const { return _associatedCollider.Get(); }

    void Start() override { Init(); }
    // Scale factor by kind (0.01 for UI objects), collider, slot deselected, layer set.
    void Init();

    // Reported when none is assigned.
    SelectableSlot* GetSelectableSlot() const;
    // The slot's active selectable exists and is active.
    bool IsActive() const override;
    void OnHover(int playerId) override;
    void OnDeselect(int playerId) override;
    engine::GameObject* GetInteractionSceneObject(ActionButtonType button) override;

    // The size rectangle's world size when set, else ColliderSize.
    engine::Vec2 FrameSize() const;
    engine::Vec2 ColliderSize() const;

    void SetGroup(RaycastAccessorsGroup* group);
    RaycastAccessorsGroup* GetGroup() const;
    // Two absent groups count as equal.
    bool IfBelongsToGroup(const RaycastAccessorsGroup* group) const;

private:
    engine::Weak<engine::BoxCollider2D> _associatedCollider;
};

}  // namespace Root
