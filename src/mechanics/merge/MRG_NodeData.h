#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "mechanics/gameplay/BoardManager.h"
#include "mechanics/merge/MRG_CONSTANTS.h"
#include "mechanics/merge/MRG_ClickableNode.h"
#include "mechanics/merge/MergeLevelDataSheetObjectData.h"
#include "mechanics/merge/MRG_SheetData.h"

namespace Merge {

// One board cell's record: an empty cell, or a piece with its own copy of its Pieces row and
// of its level cell. Records are shared: the grid holds its cells, a visual holds the record
// it draws, so a piece set down beside the board lives as long as its visual.
class MRG_NodeData : public Mechanics::NodeData, public std::enable_shared_from_this<MRG_NodeData> {
public:
    MRG_NodeData() = default;
    // Takes its handlers off a visual that outlives it.
    ~MRG_NodeData() override;
    MRG_NodeData(const MRG_NodeData&) = delete;
    MRG_NodeData& operator=(const MRG_NodeData&) = delete;

    engine::Weak<MRG_ClickableNode> _clickableNode;
    std::optional<MergePiecesSheetData> _mergePieceData;
    std::optional<MergeLevelDataSheetObjectData> _mergeObjectData;
    MRG_ObjectTypeEnum _mrg_ObjectTypeEnum = MRG_ObjectTypeEnum::EMPTY;
    int32_t _lockLevel = 0;
    bool IsRocked = false;
    bool IsVisitedByMerge = false;
    bool IsVisitedByEnergy = false;
    bool isMoving = false;
    bool isStatic = false;
    bool IsMergable = true;
    // The world's unscaled clock at the last press, in seconds: the wall clock in play, the
    // fixed frame time in headless runs.
    double singlePointerDownTime = 0;
    engine::Vec2 tapPosition;
    // Longest press, in milliseconds, that still counts as a tap.
    static constexpr float tapTime = 200.0f;
    BoardIndex oldIndex;
    static constexpr char SEPARATOR = '_';
    bool IsOutOfBoard = false;
    engine::Event<> MergeSinglePiece;
    engine::Event<> MoveToPointSinglePiece;

    MRG_ClickableNode* ClickableNode() const { return _clickableNode.Get(); }
    const MergePiecesSheetData* MergePieceData() const { return _mergePieceData ? &*_mergePieceData : nullptr; }
    const MergeLevelDataSheetObjectData* MergeObjectData() const {
        return _mergeObjectData ? &*_mergeObjectData : nullptr;
    }
    MRG_ObjectTypeEnum ObjectType() const { return _mrg_ObjectTypeEnum; }
    int32_t LockLevel() const { return _lockLevel; }
    void SetLockLevel(int32_t level) { _lockLevel = level; }
    int HierarchyLevel() const;
    std::string Hierarchy() const;
    bool IsLocked() const { return _lockLevel > 0; }
    bool isMovable() const { return !IsLocked() && !IsRocked && !isStatic; }
    BoardIndex Index() const { return {IndexX, IndexY}; }
    void SetIndex(BoardIndex index) {
        IndexX = index.x;
        IndexY = index.y;
    }

    // The visual's place for a piece outside the grid, else the centre of its cell.
    engine::Vec2 AnchoredPosition() const override;
    using Mechanics::NodeData::Init;
    // Hooks the record to its visual's events (never twice) and sets the default flags.
    virtual void Init();
    virtual void SetDefaultValues();
    // Pick up: a movable piece is drawn on top and held by its follower.
    virtual void MergeClickableNode_PointerDown();
    // Release: a short press that stayed put is a tap, anything else a drop.
    virtual void MergeClickableNode_PointerUp();
    void PointerUpOnSingleTapNode();
    virtual void PointerUpOnDoubleTapNode();
    // The drop rules: where the dropped piece and the piece it displaces go, and the merge
    // checks that follow their glides.
    virtual void PointerUpOnNodeMove(BoardIndex newIndex);
    virtual void OnInsideBoardItemTap();
    virtual void OnOutOfBoardtemTap();
    // The landing of a piece brought onto the board from outside.
    virtual void OnCatchFlyingObject();
    virtual void VisualiseCatchFlyingObject();
    void EndDraggingByCursor();
    // Sends the piece to a cell; with changeIndex the grid holds it there at once (the cell it
    // leaves is the caller's). Velocity 0 and acceleration below 0 keep the visual's own.
    void MoveNodeToPoint(BoardIndex index, std::function<void()> callback = {}, float overrideVelocity = 0,
                         float overrideAcceleration = -1, std::function<void()> onMove = {}, bool changeIndex = true,
                         bool moveImmediately = false);
    virtual std::string GetDescription() const;
    // Makes this record the piece of node's cell and visual.
    virtual void SetNode(MRG_NodeData& node, std::optional<MergePiecesSheetData> mergePieceData,
                         const MergeLevelDataSheetObjectData& objectData, MRG_ObjectTypeEnum type);
    virtual void SetSpriteForItem(const MergeLevelDataSheetObjectData& objectData);

    void SetNodeDataVariables(MRG_NodeData& node, std::optional<MergePiecesSheetData> mergePieceData,
                              const MergeLevelDataSheetObjectData& objectData, MRG_ObjectTypeEnum type);
    void SetPiece(MRG_ClickableNode* visual) { _clickableNode.Reset(visual); }
    void ChangeName();

    // The record of the adjacent cell, or null at the board's edge.
    MRG_NodeData* GetNeighbour(MRG_Neighbour direction) const;
    // Up, down, left, right; empty cells only when asked for.
    std::vector<MRG_NodeData*> GetAllNeighbours(bool withEmpty) const;
    // Same kind, family and level; only this record's IsMergable counts, lock and rock do not.
    bool IsMergableWith(const MRG_NodeData* other) const;

    void AbsorbEnergy(int amount);
    void SetMeFree();
    void VisualiseUnlockPiece();
    void VisualiseDestroyRock();
    void ShowHint();
    void IdleAnimations();
    void OnMergeSinglePiece() { MergeSinglePiece.Raise(); }
    void OnMoveToPointSinglePiece() { MoveToPointSinglePiece.Raise(); }

    // A new piece of that id beside the board, at world (x, y), under location's parent.
    static std::shared_ptr<MRG_NodeData> SetItemOutsideBoard(float x, float y, const std::string& id,
                                                             MRG_ObjectLocationEnum location);

protected:
    void InitClickableNode() override;

private:
    void RemoveHandlers();
    engine::Subscription _downHandler, _upHandler, _doubleHandler;
    engine::Weak<MRG_ClickableNode> _handlersOn;
};

class MRG_NodeData_Normal : public MRG_NodeData {};

class MRG_NodeData_Empty : public MRG_NodeData {};

// A hole in the board: nothing lands on it, nothing merges with it, and it draws nothing.
class MRG_NodeData_Abyss : public MRG_NodeData {
public:
    void SetNode(MRG_NodeData& node, std::optional<MergePiecesSheetData> mergePieceData,
                 const MergeLevelDataSheetObjectData& objectData, MRG_ObjectTypeEnum type) override;
    void SetDefaultValues() override;
    void SetSpriteForItem(const MergeLevelDataSheetObjectData& objectData) override;
};

}  // namespace Merge
