#pragma once

namespace TimeManagement {

// Registers the scene components of the time-management guidance and screens.
void RegisterGuidanceComponents();

}  // namespace TimeManagement
