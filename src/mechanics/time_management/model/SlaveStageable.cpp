/*
 * Splits acting into two paths: Interact goes up to the master, and the master's own step comes
 * back down through SlaveInteract to the slaves it lists.
 */
#include "mechanics/time_management/model/SlaveStageable.h"

#include "engine/core/GameObject.h"

namespace TimeManagement {

void SlaveStageable::Interact(ActionType action) {
    if (Stageable* master = _masterStageable.Get()) master->Interact(action);
}

void SlaveStageable::SlaveInteract(ActionType action) { StageableInteract(action); }

std::string SlaveStageable::GetMasterName() const {
    const Stageable* master = _masterStageable.Get();
    return master ? master->GetGameObject().Name() : std::string();
}

}  // namespace TimeManagement
