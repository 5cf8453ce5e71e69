#pragma once

namespace TimeManagement {

// Registers the scene components of the time-management gameplay model.
void RegisterTimeManagementModelComponents();

}  // namespace TimeManagement
