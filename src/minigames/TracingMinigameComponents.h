#pragma once

namespace Root {

// The shape-tracing minigame's components: shapes, triggers, painter and the minigame.
void RegisterTracingMinigameComponents();

}  // namespace Root
