/*
 * Forgets the chosen debug level before the base level state handles the transition.
 */
#include "boot/DebugLevelState.h"

#include "boot/DebugStart.h"
#include "boot/ROOT_MainManager.h"
#include "core/Services.h"

namespace Root {

void DebugLevelState::OnTransition() {
    Service<DebugStart>().level.clear();
    LevelState::OnTransition();
}

}  // namespace Root
