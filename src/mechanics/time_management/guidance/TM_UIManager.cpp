#include "mechanics/time_management/guidance/TM_UIManager.h"

#include "core/FindCached.h"
#include "mechanics/time_management/shell/TM_Managers.h"
#include "story/ROOT_TutorialManager.h"

namespace TimeManagement {

TM_UIManager* TM_Managers::UIManager() { return Root::FindCachedOnce<TM_UIManager>(); }

bool TM_UIManager::CanPauseGame() const {
    const Root::ROOT_TutorialManager* tutorials = Root::ROOT_TutorialManager::Current();
    return !(tutorials && tutorials->TutorialChainActive);
}

}  // namespace TimeManagement
