#include "mechanics/time_management/guidance/TM_UIManager.h"

#include "story/ROOT_TutorialManager.h"

namespace TimeManagement {

bool TM_UIManager::CanPauseGame() const {
    const Root::ROOT_TutorialManager* tutorials = Root::ROOT_TutorialManager::Current();
    return !(tutorials && tutorials->TutorialChainActive);
}

}  // namespace TimeManagement
