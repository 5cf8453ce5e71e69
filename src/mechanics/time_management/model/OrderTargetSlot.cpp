/*
 * Tells whether a slot can take an order target; destroying the held target frees it, since the
 * weak reference then dies.
 */
#include "mechanics/time_management/model/OrderTargetSlot.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"

namespace TimeManagement {

bool OrderTargetSlot::Enabled() const { return !orderTarget.IsAlive() && GetGameObject().ActiveInHierarchy(); }

void OrderTargetSlot::Update() {}

void OrderTargetSlot::OnSpawnAnimationEnd() {}

}  // namespace TimeManagement
