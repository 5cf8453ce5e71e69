/*
 * Turns an object crossing the screen into a board piece when the player catches it. A tap or the
 * end of a drag leads to CatchFlyingObject, which takes the object from the flying manager, moves
 * it under the board's parent and sends it to the nearest empty cell. Once it lands,
 * OnCatchFlyingObject runs the base handling and ends the flying look. If the board has no empty
 * cell, the object's visual is dropped instead.
 */
#include "mechanics/merge/MRG_NodeData_Flying.h"

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "mechanics/gameplay/BoardBordersController.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_ClickableNode.h"
#include "mechanics/merge/MRG_EventManager.h"
#include "mechanics/merge/MRG_FlyingManager.h"

namespace Merge {

void MRG_NodeData_Flying::OnOutOfBoardtemTap() { CatchFlyingObject(); }

// Outside the board newIndex is ignored, since the landing cell is searched from the object's
// position; once on the board the piece is moved like any other.
void MRG_NodeData_Flying::PointerUpOnNodeMove(BoardIndex newIndex) {
    if (IsOutOfBoard) {
        CatchFlyingObject();
        return;
    }
    MRG_NodeData::PointerUpOnNodeMove(newIndex);
}

void MRG_NodeData_Flying::CatchFlyingObject() {
    isStatic = true;
    // Done before the early returns, so the manager gives up the object even when no landing can
    // follow.
    if (MRG_FlyingManager* flying = Root::Reach<MRG_FlyingManager>()) flying->ForgetFlyingObject(*this);
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    MRG_ClickableNode* visual = ClickableNode();
    if (!board || !visual) return;
    // Measured where the cells are, as the board parent sees the object.
    engine::Vec2 at = visual->AnchoredPosition();
    // Without a board parent the visual's own anchored position is used for the search.
    if (engine::GameObject* parent = board->boardParent.Get()) {
        const engine::Vec3 world = visual->GetTransform().Position();
        at = parent->GetTransform().InverseTransformPoint(engine::Vec2{world.x, world.y});
        if (visual->GetGameObject().Parent() != parent) visual->GetGameObject().SetParent(parent, true);
    }
    const NodeSearch cell = board->FindNearestEmptyNodeByPosition(at);
    if (!cell.found) {
        // No room on the board: the catch loses the object.
        board->DropVisual(*this);
        return;
    }
    // Ends the crossing movement first, so that it does not compete with the glide to the cell for
    // the same visual.
    visual->StopMoveOnScreenRoutine();
    // The glide may outlast the object; a weak hold lets the landing be skipped in that case.
    const std::weak_ptr<MRG_NodeData> me = weak_from_this();
    MoveNodeToPoint(cell.index, [me] {
        if (std::shared_ptr<MRG_NodeData> landed = me.lock()) landed->OnCatchFlyingObject();
    });
}

void MRG_NodeData_Flying::OnCatchFlyingObject() {
    MRG_NodeData::OnCatchFlyingObject();
    SetTrigger(TRIGGER_NAME_STOP_FLYING);
    MRG_ClickableNode* visual = ClickableNode();
    if (!visual) return;
    // Only direct children are looked at, and each one with that name is switched off.
    for (const auto& child : visual->GetGameObject().Children())
        if (child->Name() == OBJECT_NAME_TO_DISABLE) child->SetActive(false);
}

void MRG_NodeData_Flying::VisualiseCatchFlyingObject() {
    // In place of the bubble's release: a caught object was never in a bubble.
    if (MRG_EventManager* bus = Root::Reach<MRG_EventManager>()) bus->OnCatchFlyingObject(this);
}

bool MRG_NodeData_Flying::IsItemOutOfScreen() const {
    const MRG_ClickableNode* visual = ClickableNode();
    const Root::BoardBordersController* borders = Mechanics::BoardManager::Borders();
    if (!visual || !borders) return false;
    const engine::Vec3 at = visual->GetTransform().Position();
    // The y axis points up, so the top left corner holds the larger y. With corners (-5, 3) and
    // (5, -3), x = 6 is outside while x = 5 is still inside, as the edges count as screen. Missing
    // borders give false, like a missing visual.
    return at.x > borders->BottomRightScreen.x || at.x < borders->TopLeftScreen.x || at.y < borders->BottomRightScreen.y ||
           at.y > borders->TopLeftScreen.y;
}

void MRG_NodeData_Flying::ResetTriggers() {
    MRG_ClickableNode* visual = ClickableNode();
    if (!visual) return;
    visual->ResetTriggerToController(TRIGGER_NAME_START_FLYING, Mechanics::AnimatorControllerEnum::CUSTOM);
    visual->ResetTriggerToController(TRIGGER_NAME_STOP_FLYING, Mechanics::AnimatorControllerEnum::CUSTOM);
}

// Both triggers are reset first, so a start left unused cannot remain set next to a stop.
void MRG_NodeData_Flying::SetTrigger(const char* trigger) {
    ResetTriggers();
    if (MRG_ClickableNode* visual = ClickableNode())
        visual->SetTriggerToController(trigger, Mechanics::AnimatorControllerEnum::CUSTOM);
}

}  // namespace Merge
