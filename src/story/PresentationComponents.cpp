#include "engine/scene/ComponentRegistry.h"
#include "story/StoryComponents.h"
#include "story/StoryTextPopup.h"

namespace Root {

void RegisterPresentationComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // The togglables register with the path components (story/PathComponents.cpp).
    r.Register<StoryTextPopup>("StoryTextPopup").Base<Popup>();
}

}  // namespace Root
