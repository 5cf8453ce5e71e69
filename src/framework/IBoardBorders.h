#pragma once

namespace Mechanics {

// The board mechanics' board frame as a HUD sizes it; mechanics/gameplay's
// BoardBordersController implements it.
class IBoardBorders {
public:
    virtual ~IBoardBorders() = default;
    virtual void Init(int boardWidth, int boardHeight) = 0;
};

}  // namespace Mechanics
