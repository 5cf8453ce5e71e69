#include "mechanics/time_management/shell/TM_ShellComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"

namespace TimeManagement {

void RegisterTimeManagementShellComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // levels
    if (!r.Find("TM_LevelManager")) r.Register<TM_LevelManager>("TM_LevelManager");
}

}  // namespace TimeManagement
