#pragma once

namespace Root {

// The drag-and-drop minigame and its pieces.
void RegisterDragAndDropMinigameComponents();

}  // namespace Root
