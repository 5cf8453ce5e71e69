/*
 * Lets one held piece follow the pointer and previews the merge around it. SetCurrentNode starts
 * the hold, Update moves the piece while it lasts, and EmptyCurrentNode ends it and clears the
 * shine. Each move goes from the pointer's world point through the border checks to a clamped
 * position, then to the cell beneath and the merge preview. Init has to run once the board's size
 * is known, because the borders are worked out from it. The shining pieces are listed by weak
 * pointers, so one removed meanwhile is simply skipped.
 */
#include "mechanics/merge/MRG_MoveOnBoardManager.h"

#include "core/ROOT_CameraManager.h"
#include "core/Reach.h"
#include "core/StringExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "mechanics/gameplay/BoardBordersController.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_ClickableNode.h"
#include "mechanics/merge/MRG_MergeManager.h"
#include "mechanics/merge/MRG_NodeData.h"
#include "mechanics/merge/MRG_ItemsFactory.h"
#include "mechanics/merge/MRG_BoardItemsSheet.h"

namespace Merge {

// The camera manager's camera comes first and the world's main camera stands in for it; with
// neither, the result is false and point stays untouched.
bool MRG_MoveOnBoardManager::PointerWorldPoint(engine::World& world, float depth, engine::Vec2& point) {
    Root::ROOT_CameraManager* cameras = Root::Reach<Root::ROOT_CameraManager>();
    engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    if (!camera) camera = engine::Camera::Main(world);
    if (!camera) return false;
    point = camera->ScreenToWorldPoint(engine::Input::Of(world).MousePosition(), depth).xy();
    return true;
}

void MRG_MoveOnBoardManager::Init() {
    Root::BoardBordersController* borders = Mechanics::BoardManager::Borders();
    const MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    // d is half a piece, so the borders bound the piece's centre. With a size of 100 on a board 7
    // wide and 9 high they are left 50, right 650, up -50 and down 50 - 900 = -850; y falls going
    // down.
    const float s = borders ? borders->SizeOfPiece : 0, d = s / 2;
    const float w = board ? static_cast<float>(board->boardSizeHorizontally) : 0;
    const float h = board ? static_cast<float>(board->boardSizeVertically) : 0;
    UpBorder = -d;
    DownBorder = d - s * h;
    LeftBorder = d;
    RightBorder = s * w - d;
    actualMergeGroup.clear();
    PositionZ = 0;
}

void MRG_MoveOnBoardManager::SetCurrentNode(const std::shared_ptr<MRG_NodeData>& record) {
    // A second piece is ignored until EmptyCurrentNode lets the first go.
    if (isCurrentNodeSet || !record) return;
    CurrentNodeData = record;
    isCurrentNodeSet = true;
    // Taken once at the start of the hold; FollowMousePosition uses it as the depth for the
    // pointer's world point.
    if (MRG_ClickableNode* visual = record->ClickableNode()) PositionZ = visual->GetTransform().Position().z;
}

void MRG_MoveOnBoardManager::ResetShine() {
    for (const auto& item : actualMergeGroup)
        if (std::shared_ptr<MRG_NodeData> record = item.lock())
            if (MRG_ClickableNode* visual = record->ClickableNode()) visual->ResetAnimateShine();
}

void MRG_MoveOnBoardManager::EmptyCurrentNode() {
    if (!isCurrentNodeSet) return;
    if (MRG_NodeData* held = CurrentNode())
        if (MRG_ClickableNode* visual = held->ClickableNode()) visual->IsMovingByMouse = false;
    CurrentNodeData.reset();
    isCurrentNodeSet = false;
    // The shine goes off before the list is cleared, since the list tells ResetShine which pieces
    // to reset.
    ResetShine();
    actualMergeGroup.clear();
    PositionZ = 0;
}

void MRG_MoveOnBoardManager::Update() {
    if (!isCurrentNodeSet) return;
    // A piece taken away while held (a cleared board) lets the follower go.
    if (!CurrentNode()) {
        EmptyCurrentNode();
        return;
    }
    FollowMousePosition();
}

bool MRG_MoveOnBoardManager::ReachVerticalBorder(engine::Vec2& delta) const {
    const MRG_NodeData* held = CurrentNode();
    const MRG_ClickableNode* visual = held ? held->ClickableNode() : nullptr;
    if (!visual) return false;
    const float y = visual->AnchoredPosition().y;
    // Only a step outwards is stopped. With UpBorder at -50 and y at -50, a delta of +8 becomes 0,
    // while -8 stays and brings the piece back in.
    if ((delta.y > 0 && y >= UpBorder) || (delta.y < 0 && y <= DownBorder)) {
        delta.y = 0;
        return true;
    }
    return false;
}

bool MRG_MoveOnBoardManager::ReachHorizontalBorder(engine::Vec2& delta) const {
    const MRG_NodeData* held = CurrentNode();
    const MRG_ClickableNode* visual = held ? held->ClickableNode() : nullptr;
    if (!visual) return false;
    const float x = visual->AnchoredPosition().x;
    if ((delta.x > 0 && x >= RightBorder) || (delta.x < 0 && x <= LeftBorder)) {
        delta.x = 0;
        return true;
    }
    return false;
}

void MRG_MoveOnBoardManager::FixVerticalPosition() {
    MRG_NodeData* held = CurrentNode();
    MRG_ClickableNode* visual = held ? held->ClickableNode() : nullptr;
    if (!visual) return;
    engine::Vec2 p = visual->AnchoredPosition();
    // The border check looks at the position before the step, so a long step can still end
    // outside: a piece that went from -60 to -20 is put back to -50.
    if (p.y >= UpBorder)
        p.y = UpBorder;
    else if (p.y <= DownBorder)
        p.y = DownBorder;
    else
        return;
    visual->SetAnchoredPosition(p);
}

void MRG_MoveOnBoardManager::FixHorizontalPosition() {
    MRG_NodeData* held = CurrentNode();
    MRG_ClickableNode* visual = held ? held->ClickableNode() : nullptr;
    if (!visual) return;
    engine::Vec2 p = visual->AnchoredPosition();
    if (p.x >= RightBorder)
        p.x = RightBorder;
    else if (p.x <= LeftBorder)
        p.x = LeftBorder;
    else
        return;
    visual->SetAnchoredPosition(p);
}

void MRG_MoveOnBoardManager::FollowMousePosition() {
    MRG_NodeData* held = CurrentNode();
    MRG_ClickableNode* visual = held ? held->ClickableNode() : nullptr;
    if (!visual) return;
    engine::Vec2 pointer;
    if (!PointerWorldPoint(GetWorld(), PositionZ, pointer)) return;
    const engine::Vec3 at = visual->GetTransform().Position();
    engine::Vec2 delta{pointer.x - at.x, pointer.y - at.y};
    visual->IsMovingByMouse = true;
    ReachVerticalBorder(delta);
    ReachHorizontalBorder(delta);
    visual->GetTransform().SetPosition({at.x + delta.x, at.y + delta.y, at.z});
    FixVerticalPosition();
    FixHorizontalPosition();

    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    if (!board) return;
    // The cell is taken from the corrected position, not from the pointer, which may be off the
    // board.
    const BoardIndex index = board->GetPointFromPosition(visual->AnchoredPosition());
    const MRG_NodeData* cell = board->GetNode(index.x, index.y);
    if (!cell) return;
    // The last piece of a family merges no further: no preview, and it keeps its cell.
    const MergePiecesSheetData* row = held->MergePieceData();
    const MRG_PiecesSheet* sheet = MRG_PiecesFactory::PiecesSheet();
    if (row && Root::StringExtension::IsBlank(row->exceptionalMerge) && sheet &&
        sheet->IsLastInHierarchy(row->type, row->hierarchy, row->hierarchyLvl))
        return;
    // Over a blocked cell the index and the preview stay those of the last cell accepted.
    if (cell->IsLocked() || cell->IsRocked || cell->isStatic) return;
    // Merge later reads this index as the place where the results start.
    visual->SetIndex(index.x, index.y);
    VisualizePotentialMergeItems();
}

void MRG_MoveOnBoardManager::VisualizePotentialMergeItems() {
    // The old group stops shining before a new one is sought, so pieces that no longer belong go
    // dark.
    ResetShine();
    actualMergeGroup.clear();
    MRG_NodeData* held = CurrentNode();
    const MRG_MergeManager* rule = Root::Reach<MRG_MergeManager>();
    if (!held || !rule) return;
    for (MRG_NodeData* record : rule->FindMergeGroupByNode(held, nullptr, 0)) actualMergeGroup.push_back(record->weak_from_this());
    // A group too small to merge stays listed but does not shine.
    if (static_cast<int>(actualMergeGroup.size()) < MRG_CONSTANTS::MIN_MERGE_COUNT) return;
    for (const auto& item : actualMergeGroup)
        if (std::shared_ptr<MRG_NodeData> record = item.lock())
            if (MRG_ClickableNode* visual = record->ClickableNode()) visual->StartAnimateShine();
}

}  // namespace Merge
