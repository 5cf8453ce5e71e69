#pragma once

namespace TimeManagement {

// Registers the scene components of the time-management shell; each shell team keeps its
// own block.
void RegisterTimeManagementShellComponents();

}  // namespace TimeManagement
