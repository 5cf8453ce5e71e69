#pragma once
#include <vector>

#include "mechanics/match3/M3_Character.h"

namespace Match3 {

// Shows every tile that a candidate swap would move.
class M3_MovesHint {
public:
    static void HintPotentialMoves(const std::vector<CharacterMove>& potentialMoves);
};

}  // namespace Match3
