/*
 * Makes the viewer, its strips and its previews known to the global component registry, tying each
 * type and field name to the C++ member behind it. A name here and its use in scene data have to
 * change together. State that is built while running, such as the viewer's strip and bundle lists
 * or a strip's actor name and slots, is not registered, because Start() and Populate() fill it.
 */
#include "debug/AnimationViewerComponents.h"

#include "debug/AnimationViewer.h"
#include "debug/AnimationViewerList.h"
#include "debug/AnimationViewerSlot.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/Button.h"

namespace Root {

void RegisterAnimationViewerComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // The viewer names InputView as its base, the class it derives from in C++; the other two
    // types name none.
    r.Register<AnimationViewer>("AnimationViewer")
        .Base<InputView>()
        .Field("stripTemplate", &AnimationViewer::stripTemplate)
        .Field("slotTemplate", &AnimationViewer::slotTemplate)
        .Field("populateButton", &AnimationViewer::populateButton)
        .Field("clearButton", &AnimationViewer::clearButton)
        .Field("changeScreenButton", &AnimationViewer::changeScreenButton)
        .Field("closeButton", &AnimationViewer::closeButton)
        .Field("horizontalListParent", &AnimationViewer::horizontalListParent)
        .Field("animationFilter", &AnimationViewer::animationFilter)
        .Field("skeletonDropdown", &AnimationViewer::skeletonDropdown)
        .Field("actorDropdown", &AnimationViewer::actorDropdown);
    // scrollVelocity and _clickTimerThreshold are registered too, so scroll speed and the limit
    // between a click and a hold can be set per strip template.
    r.Register<AnimationViewerList>("AnimationViewerList")
        .Field("contentTransform", &AnimationViewerList::contentTransform)
        .Field("closeButton", &AnimationViewerList::closeButton)
        .Field("forwardButton", &AnimationViewerList::forwardButton)
        .Field("rewindButton", &AnimationViewerList::rewindButton)
        .Field("scrollVelocity", &AnimationViewerList::scrollVelocity)
        .Field("_clickTimerThreshold", &AnimationViewerList::_clickTimerThreshold);
    r.Register<AnimationViewerSlot>("AnimationViewerSlot")
        .Field("skeletonGraphic", &AnimationViewerSlot::skeletonGraphic)
        .Field("animationName", &AnimationViewerSlot::animationName)
        .Field("copyButton", &AnimationViewerSlot::copyButton);
}

}  // namespace Root
