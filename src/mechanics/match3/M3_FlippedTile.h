#pragma once
#include "engine/core/Weak.h"
#include "mechanics/match3/M3_NodeTile.h"

namespace Match3 {

// One swap a duellist made.
struct M3_FlippedPiece {
    engine::Weak<M3_NodePiece> first;
    engine::Weak<M3_NodePiece> second;
    bool isSecondExist = false;

    M3_FlippedPiece(M3_NodePiece* a, M3_NodePiece* b) : first(a), second(b) {}
    // The other tile of the pair; none, with the flag cleared, for a tile not in it.
    M3_NodePiece* GetSecondPiece(const M3_NodePiece* piece) {
        isSecondExist = piece && (first.Get() == piece || second.Get() == piece);
        if (!isSecondExist) return nullptr;
        return first.Get() == piece ? second.Get() : first.Get();
    }
};

}  // namespace Match3
