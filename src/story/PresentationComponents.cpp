#include "engine/scene/ComponentRegistry.h"
#include "story/StoryComponents.h"

namespace Root {

void RegisterPresentationComponents() {
    // The togglables register with the path components (story/PathComponents.cpp).
}

}  // namespace Root
