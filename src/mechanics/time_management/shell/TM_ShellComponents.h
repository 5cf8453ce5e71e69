#pragma once

namespace TimeManagement {

// Registers the scene components of the time-management shell (each shell team keeps its own
// block) and the mechanic's class factories ("TM") with the mechanics registry.
void RegisterTimeManagementShellComponents();

}  // namespace TimeManagement
