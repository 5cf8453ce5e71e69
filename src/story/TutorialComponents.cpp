#include "engine/scene/ComponentRegistry.h"
#include "story/ROOT_TutorialManager.h"
#include "story/StoryComponents.h"

namespace Root {

void RegisterTutorialComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<ROOT_TutorialManager>("ROOT_TutorialManager");
}

}  // namespace Root
