/*
 * Carries one held piece at a time: on each Update its visual is shifted to the pointer's world
 * point, either freely or clamped to the borders. The record is held weakly, so a piece that dies
 * in the hand closes the hold at the next Update. SetCurrentNode opens the hold and
 * EmptyCurrentNode closes it; between holds Update does nothing.
 */
#include "mechanics/merge/MRG_MoveOnScreenManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "mechanics/gameplay/BoardBordersController.h"
#include "mechanics/gameplay/BoardManager.h"
#include "mechanics/merge/MRG_ClickableNode.h"
#include "mechanics/merge/MRG_MoveOnBoardManager.h"
#include "mechanics/merge/MRG_NodeData.h"

namespace Merge {

void MRG_MoveOnScreenManager::SetCurrentNode(const std::shared_ptr<MRG_NodeData>& record, bool canLeaveScreen) {
    // A second record is refused until EmptyCurrentNode, so the held piece keeps its own depth and
    // CanLeaveScreen.
    if (isCurrentNodeSet || !record) return;
    CurrentNodeData = record;
    isCurrentNodeSet = true;
    if (MRG_ClickableNode* visual = record->ClickableNode()) PositionZ = visual->GetTransform().Position().z;
    CanLeaveScreen = canLeaveScreen;
}

void MRG_MoveOnScreenManager::EmptyCurrentNode() {
    if (!isCurrentNodeSet) return;
    CurrentNodeData.reset();
    isCurrentNodeSet = false;
    PositionZ = 0;
}

void MRG_MoveOnScreenManager::Update() {
    if (!isCurrentNodeSet) return;
    if (!CurrentNode()) {
        EmptyCurrentNode();
        return;
    }
    FollowMousePosition();
}

void MRG_MoveOnScreenManager::FollowMousePosition() {
    MRG_NodeData* held = CurrentNode();
    MRG_ClickableNode* visual = held ? held->ClickableNode() : nullptr;
    if (!visual) return;
    engine::Vec2 pointer;
    if (!MRG_MoveOnBoardManager::PointerWorldPoint(GetWorld(), PositionZ, pointer)) return;
    engine::Transform& transform = visual->GetTransform();
    engine::Vec3 at = transform.Position();
    engine::Vec2 delta{pointer.x - at.x, pointer.y - at.y};
    const Root::BoardBordersController* borders = Mechanics::BoardManager::Borders();
    if (CanLeaveScreen || !borders) {
        transform.SetPosition({at.x + delta.x, at.y + delta.y, at.z});
        return;
    }
    // A piece already at a border loses only the outward part of its move. With TopBorder 5 and
    // the piece at y = 5, a pointer at 7 gives delta 2, which becomes 0, while a pointer at 3
    // gives -2 and pulls the piece back inside.
    if ((delta.y > 0 && at.y >= borders->TopBorder) || (delta.y < 0 && at.y <= borders->BottomBorder)) delta.y = 0;
    if ((delta.x > 0 && at.x >= borders->RightBorder) || (delta.x < 0 && at.x <= borders->LeftBorder)) delta.x = 0;
    at = {at.x + delta.x, at.y + delta.y, at.z};
    // Each correction puts the piece on the board's plane.
    if (at.y >= borders->TopBorder) {
        at.y = borders->TopBorder;
        at.z = 0;
    } else if (at.y <= borders->BottomBorder) {
        at.y = borders->BottomBorder;
        at.z = 0;
    }
    if (at.x >= borders->RightBorder) {
        at.x = borders->RightBorder;
        at.z = 0;
    } else if (at.x <= borders->LeftBorder) {
        at.x = borders->LeftBorder;
        at.z = 0;
    }
    transform.SetPosition(at);
}

}  // namespace Merge
