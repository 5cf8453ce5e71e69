#pragma once

namespace Merge {

// The objectives' scene components: the manager, the HUD widgets and the description panel.
// The mechanic's registration calls it.
void RegisterObjectiveComponents();

}  // namespace Merge
