/*
 * Steers a tutorial's spotlight to an object supplied by its trigger: the trigger's callback
 * stores the object in a map by name, and a lookup of that name tries the map before the base
 * class's search.
 */
#include "mechanics/time_management/guidance/TutorialShowElementOnOrder.h"

#include "engine/core/GameObject.h"

namespace TimeManagement {

void TutorialShowElementOnOrder::InitTriggerEvent() {
    if (!_triggerEvent) return;
    _triggerEvent->Init([this] { HandleAction(); }, [this](const Root::AssignableObject& assigned) { AssignObjectAndHandle(assigned); },
                        _data);
}

void TutorialShowElementOnOrder::AssignObjectAndHandle(const Root::AssignableObject& assigned) {
    orderObjectsToSelect[assigned.TargetObjectToSelectName].Reset(assigned.ObjectToSelect);
}

engine::GameObject* TutorialShowElementOnOrder::GetObjectToSelect(const std::string& name) {
    // Uses find, not operator[], so asking for an unassigned name adds no empty entry to the map.
    if (auto it = orderObjectsToSelect.find(name); it != orderObjectsToSelect.end())
        if (engine::GameObject* object = it->second.Get()) return object;
    return TM_Tutorial::GetObjectToSelect(name);
}

}  // namespace TimeManagement
