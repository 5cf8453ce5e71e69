#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "framework/IBoardManager.h"
#include "framework/MechanicComponent.h"

namespace Root {
class BoardBordersController;
}

namespace Mechanics {

// One cell of a board; the board mechanics derive their cells from it.
class NodeData {
public:
    virtual ~NodeData() = default;
    int IndexX = 0, IndexY = 0;  // column, row
    virtual engine::Vec2 AnchoredPosition() const { return _anchoredPosition; }
    virtual void Init(int x, int y, engine::Vec2 anchoredPosition) {
        IndexX = x;
        IndexY = y;
        _anchoredPosition = anchoredPosition;
        InitClickableNode();
    }

protected:
    virtual void InitClickableNode() {}

private:
    engine::Vec2 _anchoredPosition;
};

// The grid of a board mechanic and the mapping from grid points to positions: cells run
// right and downwards from the board's top-left corner, half a piece in.
class BoardManager : public MechanicComponent, public IBoardManager {
public:
    int boardSizeVertically = 12;    // rows
    int boardSizeHorizontally = 12;  // columns
    engine::Weak<engine::GameObject> boardParent, outsideBoardParent, backgroundParent, flyingObjectsParent;

    void Start() override;
    void Init(int width, int height);
    void SetBoardSize(int columns, int rows) {
        boardSizeHorizontally = columns;
        boardSizeVertically = rows;
    }
    void LoadBoard();
    void ToggleBoard(bool on);
    virtual void InitBoard();
    virtual void VerifyBoard() {}
    virtual void InstantiateBoard() {}
    void SetBoardOnCenter() override;
    // The parents' size for the board at the current piece size.
    void SetBoardSize();
    engine::Vec2 GetPositionFromPoint(int x, int y) const;
    // Null outside the grid.
    virtual NodeData* GetNodeAtPoint(int x, int y) const;

    // The board borders of the current mechanic's current HUD, or null.
    static Root::BoardBordersController* Borders();

    int BoardSizeVertically() const { return boardSizeVertically; }
    int BoardSizeHorizontally() const { return boardSizeHorizontally; }

protected:
    virtual std::unique_ptr<NodeData> MakeNode() const { return std::make_unique<NodeData>(); }

private:
    std::vector<std::vector<std::unique_ptr<NodeData>>> _board;  // [column][row]
};

}  // namespace Mechanics
