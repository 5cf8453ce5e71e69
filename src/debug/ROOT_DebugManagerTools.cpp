#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"

// The debug tools' side of the debug manager. Shortcuts, panels, the log popup, timeline
// reload and autoplay come with the debug tools; these are their entry points.
namespace Root {

void ROOT_DebugManager::Init() { initialized_ = true; }

void ROOT_DebugManager::ShowDebugScreen(bool) {
    if (!CONSTANTS::IF_DEBUG_MODE()) return;
}

void ROOT_DebugManager::Reload(ROOT_Timeline* timeline, int offset, bool restart, bool forceComplete) {
    (void)timeline;
    (void)offset;
    (void)restart;
    (void)forceComplete;
}  // TODO(fx)

void ROOT_DebugManager::Rewind(ROOT_Timeline* timeline, int steps) {
    (void)timeline;
    (void)steps;
}  // TODO(fx)

void ROOT_DebugManager::ToggleAutoplay() {
    autoplay = !autoplay;
    Log(autoplay ? "Autoplay on" : "Autoplay off");
}

}  // namespace Root
