/*
 * Tracks the primary button and logs the name of the object under the pointer at the moment of the
 * press.
 */
#include "mechanics/merge/MRG_InputManager.h"

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "mechanics/merge/MRG_MoveOnBoardManager.h"

namespace Merge {

void MRG_InputManager::HandleMouseDown() {
    if (!engine::Input::Of(GetWorld()).GetMouseButtonDown(0)) return;
    // Set before the point is looked up, so the press counts even when the pointer has no world
    // point or hits nothing.
    isMouseDown = true;
    engine::Vec2 at;
    if (!MRG_MoveOnBoardManager::PointerWorldPoint(GetWorld(), 0, at)) return;
    // A ray of no direction hits what holds the point.
    if (engine::Collider2D* hit = engine::Physics2D::Get().OverlapPoint(at))
        Root::ROOT_DebugManager::Log("<color=green>" + hit->GetGameObject().Name() + "</color>");
}

void MRG_InputManager::HandleMouseUp() {
    if (engine::Input::Of(GetWorld()).GetMouseButtonUp(0)) isMouseDown = false;
}

}  // namespace Merge
