#pragma once

namespace TimeManagement {

// Registers the scene components of the time-management shell and the mechanic's class
// factories ("TM") with the mechanics registry.
void RegisterTimeManagementShellComponents();

}  // namespace TimeManagement
