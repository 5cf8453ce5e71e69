/*
 * Makes the mechanic's achievement kinds available by name in two registries at once: the
 * achievements configuration gets a factory that adds the component to a holder object, and the
 * engine's component registry gets the type, its base and its fields. RegisterMechanicAchievements
 * has to run before either is asked for one of these names.
 */
#include "mechanics/time_management/guidance/achievements/MechanicAchievementComponents.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "mechanics/time_management/guidance/achievements/AchievementCrittersOnAllLevels.h"
#include "mechanics/time_management/guidance/achievements/AchievementDontServeCustomers.h"
#include "mechanics/time_management/guidance/achievements/AchievementEarnDiamonds.h"
#include "mechanics/time_management/guidance/achievements/AchievementGetCritters.h"
#include "mechanics/time_management/guidance/achievements/AchievementPickUpNItems.h"
#include "mechanics/time_management/guidance/achievements/AchievementServeItemsToOrderTarget.h"
#include "mechanics/time_management/guidance/achievements/AchievementServeNItems.h"
#include "mechanics/time_management/guidance/achievements/AchievementServeOrderTargetsOfType.h"
#include "mechanics/time_management/guidance/achievements/AchievementServeSatisfied.h"
#include "mechanics/time_management/guidance/achievements/AchievementSpawnOrderTargets.h"
#include "mechanics/time_management/guidance/achievements/AchievementUniqueSideObjectives.h"
#include "progress/AchievementsConfig.h"

namespace TimeManagement {

namespace {

// The scene and the sheet both know a kind by its class name in the type key.
template <class T>
engine::ComponentRegistry::Builder<T> Kind(const char* kindName) {
    // Must equal what the class's ClassName() returns, which puts the same prefix before
    // KindName(): "AchievementGetCritters" becomes "TimeManagement.AchievementGetCritters" in both
    // places.
    const std::string name = std::string("TimeManagement.") + kindName;
    // The factory captures nothing; the template argument alone picks the class it adds.
    Root::AchievementsConfig::AddKind(name, [](engine::GameObject& holder) -> Root::Achievement* { return holder.AddComponent<T>(); });
    // The builder is returned so that a kind with settings can chain its Field calls.
    return engine::ComponentRegistry::Global().Register<T>(name).template Base<Root::Achievement>();
}

}  // namespace

// A new kind needs a line here whose text matches its KindName(), plus a Field for each setting to
// be filled by name.
void RegisterMechanicAchievements() {
    Kind<AchievementCrittersOnAllLevels>("AchievementCrittersOnAllLevels");
    Kind<AchievementDontServeCustomers>("AchievementDontServeCustomers");
    Kind<AchievementEarnDiamonds>("AchievementEarnDiamonds");
    Kind<AchievementGetCritters>("AchievementGetCritters");
    // A value set through this field lasts only until ApplySettings, which overwrites the list
    // with the row's.
    Kind<AchievementPickUpNItems>("AchievementPickUpNItems").Field("itemNames", &AchievementPickUpNItems::itemNames);
    // ApplySettings leaves either of these two values alone when its sheet cell is empty.
    Kind<AchievementServeItemsToOrderTarget>("AchievementServeItemsToOrderTarget")
        .Field("countAllOrderTargets", &AchievementServeItemsToOrderTarget::countAllOrderTargets)
        .Field("orderTargetType", &AchievementServeItemsToOrderTarget::orderTargetType);
    // Here a row without items is rejected and the list set through this field stays.
    Kind<AchievementServeNItems>("AchievementServeNItems").Field("itemNames", &AchievementServeNItems::itemNames);
    Kind<AchievementServeOrderTargetsOfType>("AchievementServeOrderTargetsOfType").Field("orderTargetType", &AchievementServeOrderTargetsOfType::orderTargetType);
    Kind<AchievementServeSatisfied>("AchievementServeSatisfied");
    Kind<AchievementSpawnOrderTargets>("AchievementSpawnOrderTargets");
    Kind<AchievementUniqueSideObjectives>("AchievementUniqueSideObjectives");
}

}  // namespace TimeManagement
