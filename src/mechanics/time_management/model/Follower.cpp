#include "mechanics/time_management/model/Follower.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace TimeManagement {

void Follower::Despawn() { GetGameObject().GetWorld().Destroy(&GetGameObject()); }

}  // namespace TimeManagement
