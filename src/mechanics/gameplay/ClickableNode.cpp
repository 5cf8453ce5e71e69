/*
 * Places and scales a board node on its cell, orders its renderers and reports touches on it. Init
 * relies on the HUD's borders having been measured, because the node's scale is the piece size
 * found there. Each touch goes first to the shared event manager and then to the node's own event.
 */
#include "mechanics/gameplay/ClickableNode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "mechanics/gameplay/BoardBordersController.h"
#include "mechanics/gameplay/BoardManager.h"
#include "mechanics/gameplay/COMMON_Services.h"

namespace Mechanics {

// Gives 0 while the current HUD has no borders to offer.
float ClickableNode::SizeOfPiece() {
    Root::BoardBordersController* borders = BoardManager::Borders();
    return borders ? borders->SizeOfPiece : 0;
}

void ClickableNode::Init(int x, int y, engine::Vec2 anchoredPosition) {
    SetIndex(x, y);
    SetAnchoredPosition(anchoredPosition);
    const float size = SizeOfPiece();
    // Depth keeps scale 1: a flat scale would leave the transform without an inverse.
    GetTransform().SetLocalScale({size, size, 1});
}

engine::Vec2 ClickableNode::AnchoredPosition() const {
    // Nodes with a RectTransform use its anchored position and others their local one, so getter
    // and setter must choose the same way.
    if (engine::RectTransform* rect = GetGameObject().GetRectTransform()) return rect->AnchoredPosition();
    const engine::Vec3 p = GetTransform().LocalPosition();
    return {p.x, p.y};
}

void ClickableNode::SetAnchoredPosition(engine::Vec2 position) {
    if (engine::RectTransform* rect = GetGameObject().GetRectTransform()) {
        rect->SetAnchoredPosition(position);
        return;
    }
    // Only x and y change; the depth is read back and kept, since SetSortingOrder also uses z.
    const engine::Vec3 p = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({position.x, position.y, p.z});
}

void ClickableNode::AnimateLock() {
    if (engine::GameObject* lock = _lockedObjectSprite.Get()) lock->SetActive(true);
}

void ClickableNode::AnimateUnlock() {
    if (engine::GameObject* lock = _lockedObjectSprite.Get()) lock->SetActive(false);
}

void ClickableNode::SetSortingOrder(int order) {
    _sortingOrder = order;
    for (engine::Renderer* renderer : GetGameObject().GetComponentsInChildren<engine::Renderer>(true))
        renderer->sortingOrder = order;
    // Depth follows the order as well: order 3 puts the node at world z -3, so a higher order
    // means a lower z.
    const engine::Vec3 p = GetTransform().Position();
    GetTransform().SetPosition({p.x, p.y, -static_cast<float>(order)});
}

void ClickableNode::RaiseItemTouchDown() {
    // Without an event manager the shared notice is skipped, and the node's own event is still
    // raised by the caller.
    if (Common::COMMON_EventManager* bus = Common::COMMON_Managers::EventManager()) bus->OnItemTouchDown();
}

void ClickableNode::RaiseItemTouchUp() {
    if (Common::COMMON_EventManager* bus = Common::COMMON_Managers::EventManager()) bus->OnItemTouchUp();
}

void ClickableNode::OnPointerDown() {
    RaiseItemTouchDown();
    PointerDown.Raise();
}

void ClickableNode::OnPointerUp() {
    RaiseItemTouchUp();
    PointerUp.Raise();
}

}  // namespace Mechanics
