/*
 * Adds the duel's debug, tutorial, balance and objective components to the global registry by
 * name, at most once.
 */
#include "mechanics/match3/M3_ShellComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "mechanics/match3/M3_DebugManager.h"
#include "mechanics/match3/M3_FrameworkSubclasses.h"

namespace Match3 {

void RegisterShellComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // The first type registered below serves as the marker for the whole group.
    if (r.Find("M3_DebugManager")) return;
    r.Register<M3_DebugManager>("M3_DebugManager");
    // Base links the panel to Root::ROOT_DebugPanel, the one parent type declared here.
    r.Register<M3_DebugPanel>("M3_DebugPanel").Base<Root::ROOT_DebugPanel>();
    r.Register<M3_TutorialManager>("M3_TutorialManager");
    r.Register<M3_BalanceConfig>("M3_BalanceConfig");
    r.Register<M3_BalanceManager>("M3_BalanceManager");
    r.Register<M3_MechanicValues>("M3_MechanicValues");
    r.Register<M3_ObjectivesManager>("M3_ObjectivesManager");
}

}  // namespace Match3
