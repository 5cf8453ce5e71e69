#include "engine/scene/ComponentRegistry.h"

#include "story/StoryComponents.h"

namespace Root {

void RegisterBubbleComponents() {
    // No bubble component exists yet.
}

}  // namespace Root
