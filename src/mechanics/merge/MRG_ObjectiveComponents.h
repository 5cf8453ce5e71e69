#pragma once

namespace Merge {

// The objectives' scene components (the manager, the HUD widgets and the description panel)
// and the hint and soft-fail managers that watch what is left to do.
// The mechanic's registration calls it.
void RegisterObjectiveComponents();

}  // namespace Merge
