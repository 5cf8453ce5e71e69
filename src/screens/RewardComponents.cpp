#include "engine/scene/ComponentRegistry.h"
#include "screens/ROOT_BriefingManager.h"
#include "screens/ScreenComponents.h"

namespace Root {

void RegisterRewardComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<ROOT_BriefingManager>("ROOT_BriefingManager");
}

}  // namespace Root
