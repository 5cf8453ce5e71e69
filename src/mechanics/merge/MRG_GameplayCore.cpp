#include "mechanics/merge/MRG_GameplayCore.h"

#include <string>

#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "ui/ROOT_UIManager.h"

namespace Merge {

void MRG_GameplayCore::AddScore(int amount, engine::GameObject* /*source*/, bool /*showLabel*/, bool /*showOnBubble*/) {
    score += amount;
    Root::ROOT_DebugManager::Log("Added " + std::to_string(amount) + " earnedScore. Total earnedScore is " +
                                 std::to_string(score));
    // The coin's flight to the HUD's counter joins here with the merge HUD.
    if (Root::ROOT_EventManager* hub = Root::ROOT_EventManager::Current()) hub->OnScoreAdded(amount);
}

void MRG_GameplayCore::Clear() {
    BaseGameplayCore::Clear();
    score = 0;
    starsReached = 0;
    _interrupted = false;
    IsActive = false;
    if (Root::ROOT_UIManager* ui = Root::ROOT_UIManager::Current()) ui->HideAllHints();
}

}  // namespace Merge
