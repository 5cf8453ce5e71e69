#pragma once

namespace Root {

// The minigame base, its registry, rewards, popups and elements.
void RegisterMinigameComponents();

}  // namespace Root
