#include "engine/scene/ComponentRegistry.h"

#include "story/StoryComponents.h"

namespace Root {

void RegisterPathComponents() {
    // No path component exists yet.
}

}  // namespace Root
