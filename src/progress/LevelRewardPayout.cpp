/*
 * Prices a level's star from the story levels sheet and pays it out. PayNewStar makes every check
 * before its first change, so a refused payment leaves the resources, the star and the summary
 * untouched, while a payment puts one and the same amount into all three.
 */
#include "progress/LevelRewardPayout.h"

#include "content/ROOT_MainSpreadSheet.h"
#include "content/ROOT_StoryLevelsSheet.h"
#include "core/IAppRoot.h"
#include "core/Reach.h"
#include "progress/LevelRewardData.h"
#include "progress/ROOT_ResourcesManager.h"

namespace Root {

int LevelRewardPayout::StarReward(const std::string& levelId, Difficulty difficulty) {
    IAppRoot* main = Reach<IAppRoot>();
    const ROOT_MainSpreadSheet* sheets = main ? main->MainSpreadSheet() : nullptr;
    const ROOT_StoryLevelsSheet* levels = sheets ? sheets->StoryLevelsSheet.get() : nullptr;
    return levels ? levels->GetPremiumCurrencyForDifficulty(levelId, difficulty) : 0;
}

// An oldStar of -1 with a newStar of 1 goes on to pay; 0 followed by 2 returns 0, because a stored
// difficulty from 0 up already counts as won.
int LevelRewardPayout::PayNewStar(const std::string& levelId, Difficulty difficulty, int oldStar, int newStar,
                                  LevelRewardEntity& star, LevelRewardData& rewards) {
    // A star pays once: replaying at the same or another difficulty pays nothing more.
    if (oldStar >= 0 || newStar < 0) return 0;
    const int amount = StarReward(levelId, difficulty);
    if (amount <= 0) return 0;
    ROOT_ResourcesManager* resources = Reach<ROOT_ResourcesManager>();
    // With nowhere to credit the amount, the summary must not list a diamond either.
    if (!resources) return 0;
    resources->AddValueToResource(ROOT_ResourcesManager::PREMIUM_CURRENCY, amount, SOURCE_TYPE, STAR_SOURCE_PREFIX + levelId);
    star.AddAdditionalReward({DIAMOND_ID, amount, true, false, nullptr});
    rewards.AddGatheredCoins(amount);
    return amount;
}

}  // namespace Root
