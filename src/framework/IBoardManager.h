#pragma once

namespace Mechanics {

// The board of a board mechanic.
class IBoardManager {
public:
    virtual ~IBoardManager() = default;

    virtual void SetBoardOnCenter() = 0;
};

}  // namespace Mechanics
