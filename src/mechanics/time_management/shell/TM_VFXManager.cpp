/*
 * Listens on the event bus for targets handed to operatives and pulses the target or the items on
 * it. Init makes the subscription, and OnAddOperativeTarget then does the work on each event.
 */
#include "mechanics/time_management/shell/TM_VFXManager.h"

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "mechanics/gameplay/VFXManager.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/shell/TM_EventManager.h"

namespace TimeManagement {

TM_EventManager* TM_VFXManager::EventBus() const { return Root::Reach<TM_EventManager>(); }

void TM_VFXManager::Init() {
    // Keeps a second Init from subscribing twice, which would pulse everything double. The flag is
    // set only once a bus is found, so Init can be called again after a failure.
    if (subscribed_) return;
    TM_EventManager* bus = EventBus();
    if (!bus) {
        Root::ROOT_DebugManager::LogWarning("TM_VFXManager: no event bus to listen to; targets will not pulse");
        return;
    }
    subscribed_ = true;
    bus->OperativeTargetAdded.Add(this, [this](OperativeTarget* ot, TM_Operative* op) { OnAddOperativeTarget(ot, op); });
}

void TM_VFXManager::Pulse(engine::GameObject* object) {
    Common::VFXManager::DoPulse(object, "", nullptr, PULSE_TIME, PULSE_VALUE, PULSE_VALUE);
}

void TM_VFXManager::OnAddOperativeTarget(OperativeTarget* ot, TM_Operative*) {
    if (!ot) return;
    // The forced pulse replaces the item pulses, so items on the target do not get one of their
    // own as well.
    if (ot->forcePulseOnClick) {
        Pulse(ot->gameObject());
        return;
    }
    // Active objects only; an item on a cooker is the cooker's display and stays still.
    for (Item* item : ot->GetGameObject().GetComponentsInChildren<Item>())
        if (!item->GetGameObject().GetComponent<ItemCooker>()) Pulse(item->gameObject());
}

}  // namespace TimeManagement
