#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/FindCachedIncludingInactive.h"
#include "core/Reach.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "mechanics/gameplay/BoardManager.h"
#include "mechanics/merge/MRG_CONSTANTS.h"
#include "mechanics/merge/MergeLevelDataSheetObjectData.h"

namespace engine {
class GameObject;
}

namespace Merge {

class MRG_ClickableNode;
class MRG_NodeData;

// What a nearest-cell search gives: the cell, and whether any cell qualified (the query's
// own index, or (0, 0) for a search by position, when none did).
struct NodeSearch {
    BoardIndex index;
    bool found = false;
};

// The merge board of a level: a grid of cell records, built from the level's grid sheet, the
// visuals under the board's four parents, the cell backgrounds, and the nearest-cell searches.
class MRG_BoardManager : public Mechanics::BoardManager {
public:
    using Grid = std::vector<std::vector<std::optional<MergeLevelDataSheetObjectData>>>;

    Grid elements;  // [row][column], as the sheet lays them out
    engine::Vec2 startBoardSize;
    BoardIndex OutOfBoardIndex{-1, -1};
    // Pieces waiting beside the board in a bubble; a piece that goes leaves no dangling entry.
    std::vector<std::weak_ptr<MRG_NodeData>> ItemsInBubble;
    // The template of every piece visual, and the lighter one of the cell backgrounds, which
    // take no pointer and show no lock.
    std::string pieceTemplate = "MRG_ClickableNode";
    std::string backgroundTemplate = "MRG_Cell";
    // Piece visuals kept ready, per template, for the pieces that come during play: a merge of
    // 13 makes five, and building them from the template in that frame costs more than the
    // rest of the merge. Made one a frame under an inactive object; a board build takes none.
    static constexpr size_t kSpareVisuals = 6;

    void Start() override;
    void Update() override;

    using Mechanics::BoardManager::Init;
    // Builds the current level's board from its grid sheet; without one the board is cleared.
    void Init();
    // Builds a board of width columns and height rows from a grid kept [row][column]; blank,
    // unset or missing cells stay empty.
    void Build(int width, int height, Grid grid);
    void ClearBoard();
    // Lays the level out again and counts its objectives from 0.
    void ResetBoard();
    void ResetObjectives();
    void InstantiateBoard() override { InstantiateBoardNodes(); }
    void InstantiateBoardNodes();
    void SetClickableNodes();
    void InstantiateBackgroundNodes();
    std::shared_ptr<MRG_NodeData> CreateMRG_NodeData(const Mechanics::NodeData& cell) const;
    bool HasGrid() const { return _hasGrid; }

    MRG_ClickableNode* MakeNewClickableNode(const std::shared_ptr<MRG_NodeData>& record, const std::string& id,
                                            MRG_ObjectLocationEnum location);
    MRG_ClickableNode* MakeNewClickableNode(const std::shared_ptr<MRG_NodeData>& record,
                                            const std::string& templateName, engine::GameObject* parent);
    void SetOrderInLayer(MRG_ClickableNode& visual, MRG_ObjectLocationEnum location, bool changeDefault);
    void SetBackgroundSprite(MRG_ClickableNode& visual, const MRG_NodeData& cell) const;

    NodeSearch FindNearestEmptyNodeByIndex(BoardIndex index) const;
    NodeSearch FindNearestLockedNodeByIndex(BoardIndex index) const;
    NodeSearch FindNearestNodeByPredicate(BoardIndex index, const std::function<bool(const MRG_NodeData&)>& predicate) const;
    NodeSearch FindNearestEmptyNodeByPosition(engine::Vec2 position) const;
    int GetEmptyNodesAmount() const;

    void DestroyPiece(const std::shared_ptr<MRG_NodeData>& record);
    // The template of a new board piece of that id: the UI configuration's choice, or pieceTemplate.
    const std::string& PieceTemplate(const std::string& id) const;
    void WaitAndResetNode(const std::shared_ptr<MRG_NodeData>& record);
    std::shared_ptr<MRG_NodeData> ResetNode(BoardIndex index);
    void SetBoardPiece(std::shared_ptr<MRG_NodeData> record);
    // Destroys the record's visual, if any, and forgets it.
    void DropVisual(MRG_NodeData& record);

    // The cell whose centre is nearest, halves to the even cell; not clamped to the grid.
    BoardIndex GetPointFromPosition(engine::Vec2 position) const;
    engine::Vec2 FindNearestNode(engine::Vec2 position) const;
    engine::Vec2 GetRandomPositionOutsideBoard() const;
    // A width or height of the UI's reference resolution in screen pixels, rounded down; 0
    // without a UI.
    int GetWidthRelativeToResolution(float width) const;
    int GetHeightRelativeToResolution(float height) const;

    MRG_NodeData* GetNode(int x, int y) const;
    std::shared_ptr<MRG_NodeData> GetNodeShared(int x, int y) const;
    Mechanics::NodeData* GetNodeAtPoint(int x, int y) const override;

    void AddItemInBubble(const std::shared_ptr<MRG_NodeData>& record);
    void RemoveItemInBubble(const MRG_NodeData& record);

private:
    engine::Routine MeasureStartBoardSize();
    engine::Routine StartResetNodeRoutine(std::shared_ptr<MRG_NodeData> record);
    std::shared_ptr<MRG_NodeData>* Slot(int x, int y);
    template <class Qualifies, class Distance>
    NodeSearch ScanNearest(NodeSearch none, const Qualifies& qualifies, const Distance& distance) const;
    // The sheet's cell at column x, row y; null when unset or outside.
    const MergeLevelDataSheetObjectData* SheetCell(int x, int y) const;
    // A ready visual of that template moved under parent; null when none is ready or the
    // board is being built. Asking names the template as one to keep ready.
    engine::GameObject* TakeSpareVisual(const std::string& templateName, engine::GameObject* parent);
    void MakeOneSpareVisual();

    std::map<std::string, std::vector<engine::Weak<engine::GameObject>>> _spareVisuals;
    engine::Weak<engine::GameObject> _spareParent;
    bool _building = false;

    std::vector<std::shared_ptr<MRG_NodeData>> _cells;
    // Pieces whose visual went this frame and whose cell empties at its end.
    std::vector<const MRG_NodeData*> _pendingReset;  // column by column: x * rows + y
    bool _hasGrid = false;
};

}  // namespace Merge

namespace Root {

// Found in the loaded scenes, switched-off objects included.
template <>
struct Lookup<Merge::MRG_BoardManager> : FoundIncludingInactive<Merge::MRG_BoardManager> {};

}  // namespace Root
