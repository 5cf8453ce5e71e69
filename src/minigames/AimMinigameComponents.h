#pragma once

namespace Root {

// The aim minigame's components: gun, bullets and cells, holders, goals, the turning circle
// and the minigame.
void RegisterAimMinigameComponents();

}  // namespace Root
