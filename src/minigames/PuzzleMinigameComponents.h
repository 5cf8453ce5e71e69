#pragma once

namespace Root {

// The puzzle kinds: gears, build path and rotate puzzle.
void RegisterPuzzleMinigameComponents();

}  // namespace Root
