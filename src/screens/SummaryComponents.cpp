#include "engine/scene/ComponentRegistry.h"
#include "screens/ROOT_SummaryManager.h"
#include "screens/ScreenComponents.h"

namespace Root {

void RegisterSummaryComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<ROOT_SummaryManager>("ROOT_SummaryManager");
}

}  // namespace Root
