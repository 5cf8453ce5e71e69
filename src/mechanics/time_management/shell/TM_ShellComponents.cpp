#include "mechanics/time_management/shell/TM_ShellComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"

namespace TimeManagement {

void RegisterTimeManagementShellComponents() {
    [[maybe_unused]] auto& r = engine::ComponentRegistry::Global();

    // core: the level's main gameplay; its run state is never read from scenes.
    r.Register<TM_GameplayCore>("TM_GameplayCore");
}

}  // namespace TimeManagement
