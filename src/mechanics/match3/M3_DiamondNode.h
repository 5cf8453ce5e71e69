#pragma once
#include "mechanics/match3/M3_NodeTile.h"

namespace Match3 {

// A Diamond tile: clearing it goes to the mover's diamonds.
class M3_DiamondNode : public M3_NodePiece {
public:
    M3_NodeTypeEnum Value() const override { return M3_NodeTypeEnum::Diamond; }
    void OnDestroyAction(M3_IDuellist* character, int x, int y) override;
    engine::GameObject* GetTargetToFly(M3_IDuellist* character) const override;
};

}  // namespace Match3
