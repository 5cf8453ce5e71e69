#pragma once
#include "engine/core/Weak.h"
#include "mechanics/gameplay/BoardManager.h"
#include "mechanics/match3/M3_NodeTypeEnum.h"

namespace Match3 {

class M3_NodePiece;

// One cell of the duel's board: its type, which matching reads, and the tile shown there.
class M3_Node : public Mechanics::NodeData {
public:
    M3_NodeTypeEnum value = M3_NodeTypeEnum::None;

    // With isNotNull the cell takes the tile's type and the tile moves its index, target and
    // name to this cell; without, the cell is left empty (type None) and keeps only the pointer.
    void SetPiece(M3_NodePiece* piece, bool isNotNull);
    // The cell is emptied (type Empty) and its tile object destroyed.
    void RemovePiece();
    M3_NodePiece* GetPiece(bool& returnNull) const {
        returnNull = _isPieceEmpty;
        return _piece.Get();
    }
    M3_NodePiece* Piece() const { return _piece.Get(); }
    bool IsPieceEmpty() const { return _isPieceEmpty; }

private:
    engine::Weak<M3_NodePiece> _piece;
    bool _isPieceEmpty = false;
};

}  // namespace Match3
