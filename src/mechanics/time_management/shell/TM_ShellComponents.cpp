#include "mechanics/time_management/shell/TM_ShellComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "mechanics/time_management/shell/TM_Timeline.h"

namespace TimeManagement {

void RegisterTimeManagementShellComponents() {
    [[maybe_unused]] auto& r = engine::ComponentRegistry::Global();

    // order: the gameplay timeline; its events are made at run time, never read from scenes.
    r.Register<TM_Timeline>("TM_Timeline");
}

}  // namespace TimeManagement
