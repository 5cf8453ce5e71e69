/*
 * Runs a piece as a record tied to its visual: set-up from sheet data, press and release, moves
 * between cells, locks and neighbour queries. Init subscribes to the visual's pointer events; a
 * press hands the piece to one of two followers, and a release takes it back and sorts it into a
 * tap or a drop. Moves to a cell go through MoveNodeToPoint, which updates the grid first and then
 * lets the visual glide, with merge checks as callbacks. Those callbacks hold weak references and
 * look the board up again, because records and cells can change during a glide.
 */
#include "mechanics/merge/MRG_NodeData.h"

#include <cmath>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/gameplay/BoardBordersController.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_ClickableNode.h"
#include "mechanics/merge/MRG_DiaryManager.h"
#include "mechanics/merge/MRG_EventManager.h"
#include "mechanics/merge/MRG_HUD.h"
#include "mechanics/merge/MRG_IngameMenu.h"
#include "mechanics/merge/MRG_ItemDescription.h"
#include "mechanics/merge/MRG_IOManager.h"
#include "mechanics/merge/MRG_MergeManager.h"
#include "mechanics/merge/MRG_MoveOnBoardManager.h"
#include "mechanics/merge/MRG_MoveOnScreenManager.h"
#include "mechanics/merge/MRG_ItemsFactory.h"
#include "mechanics/merge/MRG_UIManager.h"

namespace Merge {

int MRG_NodeData::HierarchyLevel() const { return _mergePieceData ? _mergePieceData->hierarchyLvl : 0; }

std::string MRG_NodeData::Hierarchy() const { return _mergePieceData ? _mergePieceData->hierarchy : std::string(); }

engine::Vec2 MRG_NodeData::AnchoredPosition() const {
    // Both indices at -1 mean the piece has no cell, so its place can only come from the visual.
    if (IndexX == -1 && IndexY == -1) {
        MRG_ClickableNode* visual = ClickableNode();
        return visual ? visual->AnchoredPosition() : engine::Vec2{};
    }
    if (MRG_BoardManager* board = Root::Reach<MRG_BoardManager>()) return board->GetPositionFromPoint(IndexX, IndexY);
    return Mechanics::NodeData::AnchoredPosition();
}

void MRG_NodeData::InitClickableNode() {
    if (MRG_ClickableNode* visual = ClickableNode()) visual->Init(IndexX, IndexY, AnchoredPosition());
}

MRG_NodeData::~MRG_NodeData() { RemoveHandlers(); }

// The handlers capture a bare this, so they must come off before the record dies. They are removed
// from _handlersOn, the visual they were added to, because _clickableNode may point to another one
// by now.
void MRG_NodeData::RemoveHandlers() {
    if (MRG_ClickableNode* old = _handlersOn.Get()) {
        old->PointerDown.Remove(_downHandler);
        old->PointerUp.Remove(_upHandler);
        old->DoubleClick.Remove(_doubleHandler);
    }
    _handlersOn.Reset();
}

void MRG_NodeData::Init() {
    MRG_ClickableNode* visual = ClickableNode();
    // The old handlers go before _handlersOn is overwritten, since that field is the way back to
    // the visual they sit on. Without this step a second Init would make one press run each
    // handler twice.
    RemoveHandlers();
    _handlersOn.Reset(visual);
    if (visual) {
        _downHandler = visual->PointerDown.Add([this] { MergeClickableNode_PointerDown(); });
        _upHandler = visual->PointerUp.Add([this] { MergeClickableNode_PointerUp(); });
        _doubleHandler = visual->DoubleClick.Add([this] { PointerUpOnDoubleTapNode(); });
    }
    SetDefaultValues();
}

void MRG_NodeData::SetDefaultValues() {
    isStatic = false;
    IsMergable = true;
    // The cell held now becomes the one a drop returns to or gives up.
    oldIndex = Index();
    IsOutOfBoard = false;
    if (MRG_ClickableNode* visual = ClickableNode()) visual->clicked = 0;
}

namespace {

BoardIndex VisualIndex(const MRG_ClickableNode& visual) { return {visual.IndexX(), visual.IndexY()}; }

// The merge check at the end of a glide, from the piece's resting cell. A record a merge has
// taken meanwhile no longer stands on the grid: it neither checks nor counts, so a check
// never empties a cell a new piece has taken.
void MergeWhenResting(const std::weak_ptr<MRG_NodeData>& piece, const std::weak_ptr<MRG_NodeData>& under) {
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    MRG_MergeManager* rule = Root::Reach<MRG_MergeManager>();
    if (!board || !rule) return;
    auto onGrid = [board](const std::shared_ptr<MRG_NodeData>& record) {
        // A record keeps its last index after losing its cell, so the index alone proves nothing:
        // the grid must answer with this very record.
        return record && board->GetNode(record->IndexX, record->IndexY) == record.get();
    };
    std::shared_ptr<MRG_NodeData> rested = piece.lock();
    if (!onGrid(rested)) return;
    std::shared_ptr<MRG_NodeData> below = under.lock();
    rule->Merge(rested.get(), onGrid(below) ? below.get() : nullptr);
}

}  // namespace

void MRG_NodeData::MergeClickableNode_PointerDown() {
    MRG_ClickableNode* visual = ClickableNode();
    if (!isMovable() || !visual) return;
    // The cell is remembered at the press, because PointerUpOnNodeMove later resets it or sends
    // the piece back to it.
    oldIndex = VisualIndex(*visual);
    singlePointerDownTime = visual->GetWorld().GetTime().RealTime();
    tapPosition = visual->AnchoredPosition();
    // The release handler acts only while this is set, so a press refused above leaves its release
    // without effect.
    isMoving = true;
    if (MRG_UIManager* ui = Root::Reach<MRG_UIManager>())
        if (MRG_IngameMenu* menu = ui->IngameMenu())
            if (MRG_HUD* hud = menu->MRG_CurrentHUD())
                if (MRG_ItemDescription* description = hud->ItemDescription()) description->SetItemDescription(shared_from_this());
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    if (board) board->SetOrderInLayer(*visual, MRG_ObjectLocationEnum::ON_TOP, false);
    // EndDraggingByCursor picks the follower by the same flag, so IsOutOfBoard must not change
    // between press and release, or the wrong follower would be emptied and the other would keep
    // hold of the piece.
    if (IsOutOfBoard) {
        if (MRG_MoveOnScreenManager* mover = Root::Reach<MRG_MoveOnScreenManager>())
            mover->SetCurrentNode(shared_from_this(), ObjectType() == MRG_ObjectTypeEnum::FLYING);
    } else if (MRG_MoveOnBoardManager* mover = Root::Reach<MRG_MoveOnBoardManager>()) {
        mover->SetCurrentNode(shared_from_this());
    }
}

void MRG_NodeData::MergeClickableNode_PointerUp() {
    MRG_ClickableNode* visual = ClickableNode();
    // Only the release of a piece picked up: a press on a gliding or locked piece lifted
    // nothing, and its old cell and press time are not this release's.
    if (!isMovable() || !visual || !isMoving) return;
    // A handler below may end this record's last owner.
    const std::shared_ptr<MRG_NodeData> keep = shared_from_this();
    // The follower lets go before a glide can start; otherwise its Update would keep pulling the
    // visual back to the pointer.
    EndDraggingByCursor();
    visual->SetDefaultOrderInLayer();
    const double elapsedMs = (visual->GetWorld().GetTime().RealTime() - singlePointerDownTime) * 1000.0;
    const engine::Vec2 at = visual->AnchoredPosition();
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    // Without a board the piece counts as released over its old cell.
    const BoardIndex newIndex = board ? board->GetPointFromPosition(board->FindNearestNode(at)) : oldIndex;
    const float dx = at.x - tapPosition.x, dy = at.y - tapPosition.y;
    // Both limits must hold for a tap. With a piece size of 100, a press of 150 ms that moved by
    // (3, 4) covers a distance of 5, below 50, and is a tap; the same move over 250 ms is a drop,
    // usually on the piece's own cell.
    if (elapsedMs < tapTime && std::sqrt(dx * dx + dy * dy) < MRG_ClickableNode::SizeOfPiece() / 2)
        PointerUpOnSingleTapNode();
    else
        PointerUpOnNodeMove(newIndex);
}

void MRG_NodeData::PointerUpOnSingleTapNode() {
    if (IsOutOfBoard)
        OnOutOfBoardtemTap();
    else
        OnInsideBoardItemTap();
}

void MRG_NodeData::PointerUpOnDoubleTapNode() {
    MRG_ClickableNode* visual = ClickableNode();
    // No callback is given, so a double tap settles the piece in its visual's cell without a merge
    // check.
    if (isMovable() && !IsOutOfBoard && visual) MoveNodeToPoint(VisualIndex(*visual));
}

void MRG_NodeData::OnInsideBoardItemTap() {
    MRG_ClickableNode* visual = ClickableNode();
    // A tap may have dragged the piece by almost half its size, so it is sent back to the centre
    // of its cell. No merge check follows, unlike a drop on the same cell.
    if (isMovable() && visual) MoveNodeToPoint(VisualIndex(*visual));
}

void MRG_NodeData::PointerUpOnNodeMove(BoardIndex newIndex) {
    // A piece beside the board stays where it was let go; a tap is what brings it in.
    if (IsOutOfBoard) return;
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    if (!board) return;
    const std::shared_ptr<MRG_NodeData> self = shared_from_this();
    const std::weak_ptr<MRG_NodeData> me = self;
    std::shared_ptr<MRG_NodeData> target = board->GetNodeShared(newIndex.x, newIndex.y);
    // Off the grid counts as a drop on the piece's own cell.
    if (!target || newIndex == oldIndex) {
        // Passing the piece as both arguments tells the merge check that it rests on its own cell.
        MoveNodeToPoint(oldIndex, [me] { MergeWhenResting(me, me); });
        return;
    }
    // The old cell is given up before the search below, so that the search sees the board without
    // this piece and may offer that cell. MoveNodeToPoint does not clear the cell a piece leaves.
    board->ResetNode(oldIndex);
    const BoardIndex dest = board->FindNearestEmptyNodeByIndex(target->Index()).index;
    // A locked, rocked or static target keeps its cell, and the dropped piece goes to the nearest
    // empty one instead. The cell is read again when the glide ends; normally it holds the dropped
    // piece itself, as MoveNodeToPoint put it there at the start.
    if (!target->isMovable()) {
        MoveNodeToPoint(dest, [me, dest] {
            MRG_BoardManager* b = Root::Reach<MRG_BoardManager>();
            MRG_NodeData* there = b ? b->GetNode(dest.x, dest.y) : nullptr;
            MergeWhenResting(me, there ? there->weak_from_this() : std::weak_ptr<MRG_NodeData>());
        });
        return;
    }
    const std::weak_ptr<MRG_NodeData> pushed = target;
    // A movable piece makes room. Dropping a piece from (1, 1) on another at (2, 1), with (1, 1)
    // found as the nearest empty cell, sends the other to (1, 1) and this one to (2, 1). An empty
    // target needs no glide, as its record is simply replaced in the grid.
    if (target->ObjectType() != MRG_ObjectTypeEnum::EMPTY) {
        target->MoveNodeToPoint(dest, [pushed, dest] {
            MRG_BoardManager* b = Root::Reach<MRG_BoardManager>();
            MRG_NodeData* there = b ? b->GetNode(dest.x, dest.y) : nullptr;
            MergeWhenResting(pushed, there ? there->weak_from_this() : std::weak_ptr<MRG_NodeData>());
        });
    }
    // Two checks can follow one drop, one for each glide. If the first merge takes the other
    // record off the grid, the later check finds it gone and stops. An empty record replaced here
    // fails the grid test too, so the merge gets null for it.
    MoveNodeToPoint(newIndex, [me, pushed] { MergeWhenResting(me, pushed); });
}

void MRG_NodeData::OnOutOfBoardtemTap() {
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    MRG_ClickableNode* visual = ClickableNode();
    if (!board || !visual) return;
    // Measured where the cells are: the parent beside the board lies elsewhere, so the
    // place is read under the cells' parent, at the same world point.
    engine::GameObject& object = visual->GetGameObject();
    engine::GameObject* home = object.Parent();
    engine::GameObject* cells = board->boardParent.Get();
    const bool elsewhere = cells && home != cells;
    // The world place is kept in both parent changes, so the piece does not jump on screen while
    // it is measured.
    if (elsewhere) object.SetParent(cells, true);
    const engine::Vec2 at = visual->AnchoredPosition();
    if (elsewhere) object.SetParent(home, true);
    const NodeSearch dest = board->FindNearestEmptyNodeByPosition(at);
    // On a full board nothing has changed yet, so the piece stays beside it and can be tapped
    // again.
    if (!dest.found) return;
    // Static makes isMovable false, so the piece cannot be picked up in flight.
    // OnCatchFlyingObject lifts this on landing through SetDefaultValues.
    isStatic = true;
    const std::weak_ptr<MRG_NodeData> me = weak_from_this();
    MoveNodeToPoint(dest.index, [me] {
        if (std::shared_ptr<MRG_NodeData> landed = me.lock()) landed->OnCatchFlyingObject();
    });
}

void MRG_NodeData::OnCatchFlyingObject() {
    MRG_ClickableNode* visual = ClickableNode();
    if (MRG_BoardManager* board = Root::Reach<MRG_BoardManager>(); board && visual)
        board->SetOrderInLayer(*visual, MRG_ObjectLocationEnum::BOARD, true);
    // From here on it is an ordinary board piece: it can be moved and merged, IsOutOfBoard is off,
    // and oldIndex is the cell it landed on.
    SetDefaultValues();
    ChangeName();
    VisualiseCatchFlyingObject();
}

void MRG_NodeData::VisualiseCatchFlyingObject() {
    if (MRG_ClickableNode* visual = ClickableNode()) visual->ReleaseItemFromBubble();
}

void MRG_NodeData::EndDraggingByCursor() {
    isMoving = false;
    if (!IsOutOfBoard) {
        if (MRG_MoveOnBoardManager* mover = Root::Reach<MRG_MoveOnBoardManager>()) mover->EmptyCurrentNode();
    } else if (MRG_MoveOnScreenManager* mover = Root::Reach<MRG_MoveOnScreenManager>()) {
        mover->EmptyCurrentNode();
    }
}

// Grid first, visual second: the target cell is taken as soon as the glide starts, so a search
// made meanwhile does not offer it to another piece. With changeIndex the record must already be
// owned by a shared_ptr, since shared_from_this throws otherwise.
void MRG_NodeData::MoveNodeToPoint(BoardIndex index, std::function<void()> callback, float overrideVelocity,
                                   float overrideAcceleration, std::function<void()> onMove, bool changeIndex,
                                   bool moveImmediately) {
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    if (changeIndex) {
        // SetBoardPiece gets the record alone, so the new index must be in it before the call.
        SetIndex(index);
        if (board) board->SetBoardPiece(shared_from_this());
    }
    if (MRG_ClickableNode* visual = ClickableNode()) {
        engine::GameObject* parent = board ? board->boardParent.Get() : nullptr;
        // A piece from outside joins the cells' parent here, keeping its world place, because the
        // target below is measured in that parent's space.
        if (parent && visual->GetGameObject().Parent() != parent) visual->GetGameObject().SetParent(parent, true);
        if (changeIndex) visual->SetIndex(index.x, index.y);
        const engine::Vec2 target = board ? board->GetPositionFromPoint(index.x, index.y) : visual->AnchoredPosition();
        // An immediate move drops callback and onMove without running them, and so does a move
        // without a visual. Work that must happen in those cases belongs after the call.
        if (moveImmediately)
            visual->SetAnchoredPosition(target);
        else
            visual->MovePieceOnBoard(target, std::move(callback), overrideVelocity, overrideAcceleration, std::move(onMove));
    }
    // Raised when the move has been started, not on arrival; callback is the place for work that
    // waits for the glide.
    OnMoveToPointSinglePiece();
    // The visual is fetched again, because a handler of the event may have destroyed it.
    if (ClickableNode()) ChangeName();
}

std::string MRG_NodeData::GetDescription() const {
    return _mergePieceData ? _mergePieceData->description : std::string();
}

// The visual is handed over from node to this record, and node's index is read after that. The
// caller must therefore keep node alive itself, as the visual's hold on it may have been the last.
void MRG_NodeData::SetNodeDataVariables(MRG_NodeData& node, std::optional<MergePiecesSheetData> mergePieceData,
                                        const MergeLevelDataSheetObjectData& objectData, MRG_ObjectTypeEnum type) {
    MRG_ClickableNode* visual = node.ClickableNode();
    SetPiece(visual);
    if (visual) visual->SetParentNode(shared_from_this());
    SetIndex(node.Index());
    // The index has to be set first, since AnchoredPosition works from it. For a piece at (-1, -1)
    // it gives back the visual's present place.
    if (visual) visual->Init(IndexX, IndexY, AnchoredPosition());
    _mrg_ObjectTypeEnum = type;
    _mergePieceData = std::move(mergePieceData);
    _mergeObjectData = objectData;
    IsRocked = objectData.isRocked;
    SetLockLevel(objectData.lockLevel);
    if (visual) visual->SetLockedLevelImage(LockLevel());
}

void MRG_NodeData::SetNode(MRG_NodeData& node, std::optional<MergePiecesSheetData> mergePieceData,
                           const MergeLevelDataSheetObjectData& objectData, MRG_ObjectTypeEnum type) {
    SetNodeDataVariables(node, std::move(mergePieceData), objectData, type);
    MRG_ClickableNode* visual = ClickableNode();
    if (IsRocked && visual) {
        visual->SetLockText("R");
        visual->AnimateLock();
    }
    // Virtual, so a kind of piece can choose its own picture; the abyss draws none.
    SetSpriteForItem(objectData);
    // A missing row does not stop the set-up. The piece keeps its visual, but reports level 0 and
    // an empty hierarchy, and IsMergableWith refuses it from either side.
    if (!_mergePieceData) Root::ROOT_DebugManager::LogError("mergePieceData == null, objectData: " + objectData.name);
    else if (Merge::MRG_DiaryManager* diary = Root::Reach<MRG_DiaryManager>())
        diary->UnlockDiaryItem(_mergePieceData->id, _mergePieceData->hierarchy);
    ChangeName();
    if (IsLocked() && IsRocked)
        Root::ROOT_DebugManager::LogError("Object " + (visual ? visual->GetGameObject().Name() : std::string()) +
                                          " is locked and have a rock - it should not happen");
}

void MRG_NodeData::SetSpriteForItem(const MergeLevelDataSheetObjectData& objectData) {
    MRG_ClickableNode* visual = ClickableNode();
    MRG_IOManager* catalogue = Root::Reach<MRG_IOManager>();
    if (visual && catalogue) catalogue->GetBoardItemTextureByName(objectData.name, visual->_spriteRenderer.Get());
}

void MRG_NodeData::ChangeName() {
    MRG_ClickableNode* visual = ClickableNode();
    if (!visual) return;
    // The indices come from the visual, so it must have its new index before this call. At column
    // 2, row 3 the name is the type's text followed by "_Node [2, 3]".
    visual->GetGameObject().SetName(std::string(ToString(_mrg_ObjectTypeEnum)) + SEPARATOR + "Node [" +
                                    std::to_string(visual->IndexX()) + ", " + std::to_string(visual->IndexY()) + "]");
}

MRG_NodeData* MRG_NodeData::GetNeighbour(MRG_Neighbour direction) const {
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    if (!board) return nullptr;
    const int w = board->boardSizeHorizontally, h = board->boardSizeVertically;
    const int x = IndexX, y = IndexY;
    switch (direction) {
        // Rows count downwards, so up means a smaller y. On a board 5 wide, x = 4 has no right
        // neighbour, because 4 < 4 fails.
        case MRG_Neighbour::UP: return y > 0 ? board->GetNode(x, y - 1) : nullptr;
        case MRG_Neighbour::DOWN: return y < h - 1 ? board->GetNode(x, y + 1) : nullptr;
        case MRG_Neighbour::LEFT: return x > 0 ? board->GetNode(x - 1, y) : nullptr;
        case MRG_Neighbour::RIGHT: return x < w - 1 ? board->GetNode(x + 1, y) : nullptr;
    }
    return nullptr;
}

std::vector<MRG_NodeData*> MRG_NodeData::GetAllNeighbours(bool withEmpty) const {
    std::vector<MRG_NodeData*> neighbours;
    neighbours.reserve(4);
    for (MRG_Neighbour direction : {MRG_Neighbour::UP, MRG_Neighbour::DOWN, MRG_Neighbour::LEFT, MRG_Neighbour::RIGHT}) {
        MRG_NodeData* n = GetNeighbour(direction);
        if (n && (withEmpty || n->ObjectType() != MRG_ObjectTypeEnum::EMPTY)) neighbours.push_back(n);
    }
    return neighbours;
}

bool MRG_NodeData::IsMergableWith(const MRG_NodeData* other) const {
    // A piece never matches itself, so a search that comes back to its start does not count it
    // twice.
    if (!other || other == this || !IsMergable || !_mergePieceData) return false;
    if (other->ObjectType() != ObjectType() || !other->_mergePieceData) return false;
    return other->_mergePieceData->hierarchy == _mergePieceData->hierarchy &&
           other->_mergePieceData->hierarchyLvl == _mergePieceData->hierarchyLvl;
}

void MRG_NodeData::AbsorbEnergy(int amount) {
    // The level may fall below zero: 3 less an amount of 5 gives -2, which IsLocked reads as open.
    SetLockLevel(LockLevel() - amount);
    if (MRG_ClickableNode* visual = ClickableNode()) visual->SetLockedLevelImage(LockLevel());
    // Depends on the result alone, so a call on a piece that is already open announces an unlock
    // again.
    if (LockLevel() <= 0) VisualiseUnlockPiece();
}

// Opens the lock quietly: no unlock animation and no OnUnlockPiece, unlike AbsorbEnergy.
void MRG_NodeData::SetMeFree() {
    SetLockLevel(0);
    if (MRG_ClickableNode* visual = ClickableNode()) visual->SetLockedLevelImage(LockLevel());
}

void MRG_NodeData::VisualiseUnlockPiece() {
    if (MRG_ClickableNode* visual = ClickableNode()) visual->AnimateUnlock();
    if (MRG_EventManager* bus = Root::Reach<MRG_EventManager>()) bus->OnUnlockPiece(this);
}

// Only shows and announces the event. IsRocked is not touched, so isMovable stays false for as
// long as it is set.
void MRG_NodeData::VisualiseDestroyRock() {
    if (MRG_ClickableNode* visual = ClickableNode()) visual->AnimateUnlock();
    if (MRG_EventManager* bus = Root::Reach<MRG_EventManager>()) bus->OnDestroyRock(this);
}

void MRG_NodeData::ShowHint() {
    if (MRG_ClickableNode* visual = ClickableNode()) visual->PlayAnimationHint(IsLocked());
}

void MRG_NodeData::IdleAnimations() {
    if (MRG_ClickableNode* visual = ClickableNode()) visual->PlayAnimationIdle();
}

std::shared_ptr<MRG_NodeData> MRG_NodeData::SetItemOutsideBoard(float x, float y, const std::string& id,
                                                                MRG_ObjectLocationEnum location) {
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    if (!board) return nullptr;
    // A temporary record gives the new visual an owner and carries the off-board index to
    // CreatePiece. The local pointer keeps it alive until the final piece is built.
    auto plain = std::make_shared<MRG_NodeData>();
    MRG_ClickableNode* visual = board->MakeNewClickableNode(plain, id, location);
    plain->Init(board->OutOfBoardIndex.x, board->OutOfBoardIndex.y, visual ? visual->AnchoredPosition() : engine::Vec2{});
    if (visual) {
        // Only x and y are the caller's; the depth given by the visual's parent is kept.
        const float depth = visual->GetTransform().Position().z;
        visual->GetTransform().SetPosition({x, y, depth});
    }
    std::shared_ptr<MRG_NodeData> piece = MRG_PiecesFactory::CreatePiece(MergeLevelDataSheetObjectData(id), plain.get());
    // Init must come before the two flags, because its SetDefaultValues turns IsOutOfBoard off and
    // IsMergable on. In the other order a tap would treat the piece as standing on a cell.
    piece->Init();
    piece->IsOutOfBoard = true;
    piece->IsMergable = false;
    return piece;
}

void MRG_NodeData_Abyss::SetNode(MRG_NodeData& node, std::optional<MergePiecesSheetData> mergePieceData,
                                 const MergeLevelDataSheetObjectData& objectData, MRG_ObjectTypeEnum type) {
    isStatic = true;
    MRG_NodeData::SetNode(node, std::move(mergePieceData), objectData, type);
}

void MRG_NodeData_Abyss::SetDefaultValues() {
    // The base method clears isStatic and sets IsMergable, so the abyss's values must follow it.
    // Static keeps it from being picked up and makes a piece dropped on it go to the nearest empty
    // cell.
    MRG_NodeData::SetDefaultValues();
    isStatic = true;
    IsMergable = false;
}

void MRG_NodeData_Abyss::SetSpriteForItem(const MergeLevelDataSheetObjectData&) {
    MRG_ClickableNode* visual = ClickableNode();
    MRG_IOManager* catalogue = Root::Reach<MRG_IOManager>();
    if (visual && catalogue)
        if (engine::SpriteRenderer* face = visual->_spriteRenderer.Get()) face->sprite = catalogue->InvisibleSprite;
}

}  // namespace Merge
