#pragma once

namespace Root {

// The simple action kinds (click button, pump, quick-time event, struggle, slide), the
// colour code and the button sequence.
void RegisterSimpleMinigameComponents();

}  // namespace Root
