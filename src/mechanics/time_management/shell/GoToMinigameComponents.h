#pragma once

namespace TimeManagement {

// The two go-to minigames.
void RegisterGoToMinigameComponents();

}  // namespace TimeManagement
