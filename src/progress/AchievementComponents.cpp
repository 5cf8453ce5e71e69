/*
 * Registers the achievements configuration and the achievement classes with the global component
 * registry, each under a string name. Achievement brings the shared fields, and every kind names
 * it as its base. Kinds without registered fields of their own go through the Kind helper; the
 * others are registered in full so that their fields can be chained on.
 */
#include "progress/AchievementComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "progress/Achievement.h"
#include "progress/AchievementBeatSideObjectives.h"
#include "progress/AchievementCompleteLevel.h"
#include "progress/AchievementCompleteTutorial.h"
#include "progress/AchievementEarnCoins.h"
#include "progress/AchievementEarnCoinsForBonuses.h"
#include "progress/AchievementGetBonuses.h"
#include "progress/AchievementGetDiamonds.h"
#include "progress/AchievementGetStars.h"
#include "progress/AchievementPlayConsecutiveDays.h"
#include "progress/AchievementPurchaseAllCollectibles.h"
#include "progress/AchievementSpendPremiumCurrency.h"
#include "progress/AchievementStageCodec.h"
#include "progress/AchievementUnlockAllStoryAchievements.h"
#include "progress/AchievementWatchCutscenes.h"
#include "progress/AchievementWinLevelsInDay.h"
#include "progress/AchievementWinLevelsInRow.h"
#include "progress/AchievementsConfig.h"

namespace Root {

namespace {

// The word template before Base is required: the type of Register's result depends on T, and
// without it the compiler would read the following < as less-than.
template <class T>
void Kind(engine::ComponentRegistry& r, const char* name) {
    r.Register<T>(name).template Base<Achievement>();
}

}  // namespace

void RegisterAchievementComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // The configuration is a component of its own and does not have Achievement as its base.
    r.Register<AchievementsConfig>("AchievementsConfig").Field("sheetName", &AchievementsConfig::sheetName);
    // Type key, seen mark and target stage are not among the fields; Init and LoadState set them.
    r.Register<Achievement>("Achievement")
        .Field("stages", &Achievement::stages)
        .Field("title", &Achievement::title)
        .Field("description", &Achievement::description)
        .Field("count", &Achievement::count);
    // The name repeats what the kind's ClassName returns, but the two are separate strings:
    // renaming one leaves the other as it was.
    Kind<AchievementBeatSideObjectives>(r, "AchievementBeatSideObjectives");
    // The level names and the condition feed the type key, so their values must be in place before
    // Init runs.
    r.Register<AchievementCompleteLevel>("AchievementCompleteLevel")
        .Base<Achievement>()
        .Field("levelNames", &AchievementCompleteLevel::levelNames)
        .Field("levelTypes", &AchievementCompleteLevel::levelTypes)
        .Field("completeCondition", &AchievementCompleteLevel::completeCondition);
    Kind<AchievementCompleteTutorial>(r, "AchievementCompleteTutorial");
    Kind<AchievementEarnCoins>(r, "AchievementEarnCoins");
    Kind<AchievementEarnCoinsForBonuses>(r, "AchievementEarnCoinsForBonuses");
    // The bonus type is part of the type key as well and has to be set before Init.
    r.Register<AchievementGetBonuses>("AchievementGetBonuses")
        .Base<Achievement>()
        .Field("bonusType", &AchievementGetBonuses::bonusType);
    Kind<AchievementGetDiamonds>(r, "AchievementGetDiamonds");
    // A number set through this field does not pass the range check in ApplySettings; Init checks
    // it again and reports one outside 1 to 3.
    r.Register<AchievementGetStars>("AchievementGetStars")
        .Base<Achievement>()
        .Field("requiredStars", &AchievementGetStars::requiredStars);
    Kind<AchievementPlayConsecutiveDays>(r, "AchievementPlayConsecutiveDays");
    r.Register<AchievementPurchaseAllCollectibles>("AchievementPurchaseAllCollectibles")
        .Base<Achievement>()
        .Field("_locationName", &AchievementPurchaseAllCollectibles::_locationName);
    Kind<AchievementSpendPremiumCurrency>(r, "AchievementSpendPremiumCurrency");
    Kind<AchievementUnlockAllStoryAchievements>(r, "AchievementUnlockAllStoryAchievements");
    // Has the same name as a field of AchievementCompleteLevel but belongs to this class, so it
    // needs its own registration.
    r.Register<AchievementWatchCutscenes>("AchievementWatchCutscenes")
        .Base<Achievement>()
        .Field("levelTypes", &AchievementWatchCutscenes::levelTypes);
    Kind<AchievementWinLevelsInDay>(r, "AchievementWinLevelsInDay");
    Kind<AchievementWinLevelsInRow>(r, "AchievementWinLevelsInRow");
}

}  // namespace Root
