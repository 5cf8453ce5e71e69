/*
 * Takes a follower out of the level. Its object is destroyed last, because the crowd and the
 * launcher's entry are updated through that object and its name; without a launcher that step is
 * skipped.
 */
#include "mechanics/time_management/model/Follower.h"

#include "core/ILevelLauncher.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/time_management/model/TM_LevelCrowd.h"

namespace TimeManagement {

void Follower::Despawn() {
    engine::GameObject& self = GetGameObject();
    LevelCrowd(GetWorld()).SetGoingToDespawn(self, false);
    if (Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>()) launcher->SetSpawnedActor(self.Name(), nullptr);
    self.GetWorld().Destroy(&self);
}

}  // namespace TimeManagement
