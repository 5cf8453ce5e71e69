#pragma once

namespace Root {

// The slider minigame's components: grid, token, crackable obstacles and the minigame; and
// the physics layer its rays test.
void RegisterSliderMinigameComponents();

}  // namespace Root
