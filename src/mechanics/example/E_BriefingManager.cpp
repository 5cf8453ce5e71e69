/*
 * Fills the template's briefing popup with star icons, a play button and a caption. The methods
 * share no state: each reaches the managers it needs when it is called, and does less or falls
 * back when one is absent.
 */
#include "mechanics/example/E_BriefingManager.h"

#include "core/Reach.h"
#include "core/WithoutInit.h"
#include "progress/ROOT_LevelData.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/ROOT_BriefingManager.h"
#include "screens/ROOT_BriefingPopup.h"
#include "screens/RewardPlaceHolder.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace Example {

Mechanics::RewardPlaceHolders E_BriefingManager::PrepareAndSpawnMainRewards(const Root::ROOT_LevelData* levelData,
                                                                            Root::ROOT_BriefingPopup& popup,
                                                                            Root::Difficulty difficulty,
                                                                            const std::string&) {
    Mechanics::RewardPlaceHolders placed;
    Root::ROOT_BriefingManager* briefing = Root::Reach<Root::WithoutInit<Root::ROOT_BriefingManager>>();
    // Without a level record or a briefing manager the list comes back empty and the popup gets no
    // icons.
    if (!levelData || !briefing) return placed;
    const std::string& starTemplate = briefing->GetRewardUIDataByName(STAR_REWARD_ID).RewardPrefab();
    for (int star : levelData->stars) {
        Root::RewardPlaceHolder* icon = popup.SpawnMainReward(starTemplate);
        icon->Init();
        // The skin follows the difficulty passed in, not the value stored in the star.
        icon->ChangeIconSkinOnDifficulty(difficulty);
        // A star below 0 still gets its place, with the icon off: stars {0, -1, -1} place three
        // icons and show the first.
        icon->ToggleIcon(star >= 0);
        placed.push_back(icon);
    }
    return placed;
}

void E_BriefingManager::PreparePlayButton(std::function<void()> onClick) {
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    // The cast gives null for a missing popup and for one of another type; onClick is then
    // dropped.
    if (auto* popup = ui ? dynamic_cast<Root::ROOT_BriefingPopup*>(ui->briefingPopup.Get()) : nullptr)
        popup->InitPlayButton(std::move(onClick));
}

void E_BriefingManager::PreparePopupUI(Root::ROOT_BriefingPopup& popup, const std::string& levelId, Root::Difficulty,
                                       std::function<void()>, std::function<void()>) {
    popup.ToggleMLHeader(false);
    const Root::ROOT_PlayerProfile* profile = Root::Reach<Root::ROOT_PlayerProfile>();
    const std::string number = profile ? profile->GetLevelVisibleNumber(levelId) : std::string();
    // A missing profile and an empty visible number both fall back to the raw level id.
    popup.SetLevelText(Root::ROOT_LangManager::Translate("level") + " " + (number.empty() ? levelId : number));
}

}  // namespace Example
