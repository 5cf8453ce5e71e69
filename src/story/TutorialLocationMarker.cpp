/*
 * Keeps the object its trigger hands over and returns it when that name is asked for, otherwise
 * leaving the search to the base class.
 */
#include "story/TutorialLocationMarker.h"

#include "story/TutorialTriggerEvent.h"

namespace Root {

void TutorialLocationMarker::InitTriggerEvent() {
    if (!_triggerEvent) return;
    _triggerEvent->Init([this] { HandleAction(); }, [this](const AssignableObject& o) { AssignOrderObjectToSpotlight(o); }, _data);
}

void TutorialLocationMarker::AssignOrderObjectToSpotlight(const AssignableObject& object) {
    orderObjectToSpotlight = object;
    // Lookups read this weak handle, not the raw pointer in the struct, so a destroyed object is
    // not returned.
    assignedObject_ = object.ObjectToSelect;
}

engine::GameObject* TutorialLocationMarker::GetObjectToSelect(const std::string& name) {
    if (orderObjectToSpotlight && name == orderObjectToSpotlight->TargetObjectToSelectName)
        if (engine::GameObject* kept = assignedObject_.Get()) return kept;
    return ROOT_Tutorial::GetObjectToSelect(name);
}

}  // namespace Root
