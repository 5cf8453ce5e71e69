#pragma once

namespace Root {

// The hack-and-slash minigame, its rooms and its characters.
void RegisterHackNSlashMinigameComponents();

}  // namespace Root
