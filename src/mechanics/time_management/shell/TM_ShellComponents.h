#pragma once

namespace TimeManagement {

// Registers the scene components of the time-management shell.
void RegisterTimeManagementShellComponents();

}  // namespace TimeManagement
