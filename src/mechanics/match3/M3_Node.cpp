#include "mechanics/match3/M3_Node.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/match3/M3_NodeTile.h"

namespace Match3 {

void M3_Node::SetPiece(M3_NodePiece* piece, bool isNotNull) {
    _piece.Reset(piece);
    if (isNotNull && piece) {
        _isPieceEmpty = false;
        value = piece->Value();
        // The tile's own index setter moves its target and its name along.
        piece->SetIndex(IndexX, IndexY);
        return;
    }
    _isPieceEmpty = true;
    value = M3_NodeTypeEnum::None;
}

void M3_Node::RemovePiece() {
    value = M3_NodeTypeEnum::Empty;
    _isPieceEmpty = true;
    if (M3_NodePiece* piece = _piece.Get()) piece->GetWorld().Destroy(&piece->GetGameObject());
    _piece.Reset();
}

}  // namespace Match3
