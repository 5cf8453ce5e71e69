#include "mechanics/match3/M3_FlowComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "mechanics/match3/M3_EventManager.h"

namespace Match3 {

void RegisterFlowComponents() {
    auto& r = engine::ComponentRegistry::Global();
    if (r.Find("M3_EventManager")) return;
    r.Register<M3_EventManager>("M3_EventManager");
}

}  // namespace Match3
