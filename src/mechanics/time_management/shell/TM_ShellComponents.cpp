#include "mechanics/time_management/shell/TM_ShellComponents.h"

#include "engine/scene/ComponentRegistry.h"

namespace TimeManagement {

void RegisterTimeManagementShellComponents() {
    [[maybe_unused]] auto& r = engine::ComponentRegistry::Global();
}

}  // namespace TimeManagement
