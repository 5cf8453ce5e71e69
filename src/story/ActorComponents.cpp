#include "engine/scene/ComponentRegistry.h"
#include "story/Actor.h"
#include "story/StoryComponents.h"

namespace Root {

void RegisterActorComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<Actor>("Actor");
}

}  // namespace Root
