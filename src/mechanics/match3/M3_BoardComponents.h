#pragma once

namespace Match3 {

// The scene components of the board, its tiles and the matching. The mechanic's registration calls it.
void RegisterBoardComponents();

}  // namespace Match3
