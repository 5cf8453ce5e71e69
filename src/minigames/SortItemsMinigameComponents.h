#pragma once

namespace Root {

// The sort-items minigame.
void RegisterSortItemsMinigameComponents();

}  // namespace Root
