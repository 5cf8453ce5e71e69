#include "boot/DebugLevelState.h"

#include "boot/ROOT_MainManager.h"

namespace Root {

void DebugLevelState::OnTransition() {
    ROOT_MainManager::DebugLevel().clear();
    LevelState::OnTransition();
}

}  // namespace Root
