/*
 * Opens and closes the animation viewer by the active state of its object, so no separate flag can
 * drift from it; without a viewer it counts as closed.
 */
#include "debug/AnimationViewer.h"
#include "debug/ROOT_DebugTools.h"
#include "engine/core/GameObject.h"

namespace Root {

void ROOT_DebugTools::ToggleAnimationViewer() {
    AnimationViewer* viewer = animationViewer.Get();
    if (!viewer) return;
    if (viewer->GetGameObject().ActiveSelf()) viewer->Hide();
    else viewer->Show();
}

bool ROOT_DebugTools::AnimationViewerOpen() const {
    const AnimationViewer* viewer = animationViewer.Get();
    return viewer && viewer->GetGameObject().ActiveSelf();
}

}  // namespace Root
