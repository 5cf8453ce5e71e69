#pragma once

namespace Merge {

// The board's scene components: the board, the sprite catalogue, the merge rule and the
// piece visuals. The mechanic's registration calls it.
void RegisterBoardComponents();

}  // namespace Merge
