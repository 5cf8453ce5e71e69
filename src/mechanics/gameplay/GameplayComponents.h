#pragma once

namespace Mechanics {

// Registers the scene components of the mechanics' shared gameplay parts.
void RegisterGameplayComponents();

}  // namespace Mechanics
