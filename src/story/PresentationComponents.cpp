#include "engine/scene/ComponentRegistry.h"
#include "story/SimpleTogglable.h"
#include "story/StoryTextPopup.h"
#include "story/Togglable.h"
#include "story/StoryComponents.h"

namespace Root {

void RegisterPresentationComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<Togglable>("Togglable");
    r.Register<StoryTextPopup>("StoryTextPopup").Base<Popup>();
    r.Register<SimpleTogglable>("SimpleTogglable").Base<Togglable>().Field("initState", &SimpleTogglable::initState);
}

}  // namespace Root
