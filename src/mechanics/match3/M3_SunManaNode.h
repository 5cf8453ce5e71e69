#pragma once
#include "mechanics/match3/M3_NodeTile.h"

namespace Match3 {

// A SunMana tile: clearing it goes to the mover's sun mana.
class M3_SunManaNodePiece : public M3_NodePiece {
public:
    static constexpr int ManaPerTile = 5;
    M3_NodeTypeEnum Value() const override { return M3_NodeTypeEnum::SunMana; }
    void OnDestroyAction(M3_IDuellist* character, int x, int y) override;
    engine::GameObject* GetTargetToFly(M3_IDuellist* character) const override;
};

}  // namespace Match3
