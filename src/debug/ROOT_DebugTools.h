#pragma once
#include "core/ROOT_DebugManager.h"
#include "engine/core/Weak.h"

namespace Root {

class AnimationViewer;

// The debug component the base scene holds (its scene type is "ROOT_DebugManager"): the core's
// logging facade and shortcut registry, plus the developers' operations that need the panels,
// the level launcher and the screens, which sit above the core. Code below this folder reaches
// these operations through the core class's virtuals.
class ROOT_DebugTools : public ROOT_DebugManager {
public:
    // The tools of the loaded scenes; null when the scene holds only the core's facade.
    static ROOT_DebugTools* Current();

    // --- Shortcuts, debug screen, "LOG" popup and the control panel (ROOT_DebugTools.cpp) ---

    // --- Timeline rewind, reload and level phase jumps (ROOT_DebugToolsJumps.cpp) ---

    // --- Test progress and level jumps (ROOT_DebugToolsProgress.cpp) ---

    // --- Animation viewer (ROOT_DebugToolsViewer.cpp) ---
    engine::Weak<AnimationViewer> animationViewer;
    // Hides the viewer when it shows, else shows it; nothing without one.
    void ToggleAnimationViewer();
};

}  // namespace Root
