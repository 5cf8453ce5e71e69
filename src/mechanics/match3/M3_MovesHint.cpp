/*
 * Finds the tile on each candidate move's starting cell and plays its hint animation. A move
 * without a starting cell is skipped, as is a cell with no node or tile; without a board nothing
 * happens.
 */
#include "mechanics/match3/M3_MovesHint.h"

#include "core/Reach.h"
#include "mechanics/match3/M3_BoardManager.h"
#include "mechanics/match3/M3_Node.h"
#include "mechanics/match3/M3_NodeTile.h"

namespace Match3 {

void M3_MovesHint::HintPotentialMoves(const std::vector<CharacterMove>& potentialMoves) {
    const M3_BoardManager* board = Root::Reach<M3_BoardManager>();
    if (!board) return;
    for (const CharacterMove& move : potentialMoves) {
        if (!move.PieceToMove) continue;
        const M3_Node* node = board->GetNodeAt(move.PieceToMove->first, move.PieceToMove->second);
        if (M3_NodePiece* piece = node ? node->Piece() : nullptr) piece->HintPieceAsPossibleMove();
    }
}

}  // namespace Match3
