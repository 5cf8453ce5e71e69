#include "story/TutorialShowUIElement.h"

#include "engine/core/GameObject.h"
#include "story/TutorialTriggerEvent.h"

namespace Root {

void TutorialShowUIElement::InitTriggerEvent() {
    if (!_triggerEvent) return;
    _triggerEvent->Init([this] { HandleAction(); },
                        [this](const AssignableObject& o) { AssignObject(o.TargetObjectToSelectName, o.ObjectToSelect); }, _data);
}

// An element that is inactive when the trigger fires is not recorded; highlighting then looks
// it up again by name and reports it when it is still missing.
void TutorialShowUIElement::HandleAction() {
    for (const TutorialObjectToSpotlight& target : _data.ObjectsToSpotlight) {
        if (target.ObjectToSelect.empty()) continue;
        engine::GameObject* found = FindShownByName(target.ObjectToSelect);
        if (found && found->ActiveInHierarchy()) AssignObject(target.ObjectToSelect, found);
    }
    ROOT_Tutorial::HandleAction();
}

void TutorialShowUIElement::AssignObject(const std::string& name, engine::GameObject* object) {
    if (!object) return;
    auto it = uiObjectsToSelect.find(name);
    if (it != uiObjectsToSelect.end() && it->second.Get()) return;
    uiObjectsToSelect[name] = object;
}

engine::GameObject* TutorialShowUIElement::GetObjectToSelect(const std::string& name) {
    auto it = uiObjectsToSelect.find(name);
    if (it != uiObjectsToSelect.end())
        if (engine::GameObject* kept = it->second.Get()) return kept;
    return ROOT_Tutorial::GetObjectToSelect(name);
}

}  // namespace Root
