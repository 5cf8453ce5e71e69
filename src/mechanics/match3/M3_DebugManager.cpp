/*
 * Runs the base level manager's HandleScore as if the duel had been won with three stars, by
 * changing the core's stars and the profile's debug flag around the call.
 */
#include "mechanics/match3/M3_DebugManager.h"

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/gameplay/BaseLevelManager.h"
#include "mechanics/match3/M3_GameplayCore.h"
#include "mechanics/match3/M3_PlayerProfile.h"

namespace Match3 {

void M3_DebugManager::GatherRewardsOnLevelDebugUnlock(const std::string& levelID) {
    M3_GameplayCore* core = Root::Reach<M3_GameplayCore>();
    M3_GameplayCore* lent = nullptr;
    if (!core) core = lent = GetGameObject().AddComponent<M3_GameplayCore>();
    // The core keeps no difficulty of its own: the profile writes medium for a debug win.
    const int stars = core->starsReached;
    // HandleScore is given only the level, so the win is set up as state before the call.
    core->starsReached = 3;
    auto* profile = dynamic_cast<M3_PlayerProfile*>(Model() ? Model()->PlayerProfile.get() : nullptr);
    if (profile) profile->debugCompletion = true;
    Mechanics::BaseLevelManager::HandleScore(levelID);
    if (profile) profile->debugCompletion = false;
    // A core that was already there gets its own count back, for example 1 instead of the 3 set
    // above.
    core->starsReached = stars;
    if (lent) GetWorld().Destroy(lent);
}

}  // namespace Match3
