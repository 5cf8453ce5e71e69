/*
 * Records particular scene instances by name, from the trigger or from a search under the area
 * named by the parameter. GetObjectToSelect then prefers a recorded instance over the base lookup
 * by name.
 */
#include "story/TutorialPointOnExactElement.h"

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "story/TutorialTriggerEvent.h"

namespace Root {

void TutorialPointOnExactElement::InitTriggerEvent() {
    if (!_triggerEvent) return;
    _triggerEvent->Init([this] { HandleAction(); }, [this](const AssignableObject& o) { AssignObject(o); }, _data);
}

void TutorialPointOnExactElement::AssignObject(const AssignableObject& object) {
    // The first object recorded under a name stays; later ones for that name are ignored.
    if (!object.ObjectToSelect || exactObjectsFound.contains(object.TargetObjectToSelectName)) return;
    exactObjectsFound.emplace(object.TargetObjectToSelectName, object.ObjectToSelect);
}

void TutorialPointOnExactElement::HandleAction() {
    // Returns before the base handling, so a tutorial without a target goes no further.
    if (_data.ObjectsToSpotlight.empty()) {
        ROOT_DebugManager::PromptError("Trying to point on exact element but there is no object to select! TUTORIAL with ID - " + ID());
        return;
    }
    // Reported but not fatal: the area search is skipped and the base handling still runs.
    if (_data.Parameter.empty())
        ROOT_DebugManager::PromptError(
            "POINT ON EXACT ELEMENT TUTORIAL: DIDINT FIND PARAMETER AS A SEARCH AREA TO FIND NEEDED OBJECT! TUTORIAL with ID - " + ID());
    engine::World* world = engine::World::CurrentOrNull();
    engine::GameObject* area = world && !_data.Parameter.empty() ? world->FindByName(_data.Parameter) : nullptr;
    if (area) {
        // Just the first target is searched for in the area; further ones rely on the trigger or
        // the base lookup.
        const std::string& name = _data.ObjectsToSpotlight.front().ObjectToSelect;
        if (engine::GameObject* found = TryGetCloseSceneObjectFromName(area, name)) AssignObject(AssignableObject{name, found});
    }
    ROOT_Tutorial::HandleAction();
}

engine::GameObject* TutorialPointOnExactElement::GetObjectToSelect(const std::string& name) {
    auto it = exactObjectsFound.find(name);
    // A destroyed or inactive instance is passed over for the base lookup, but its entry remains
    // and serves again once the object is active.
    if (it != exactObjectsFound.end())
        if (engine::GameObject* kept = it->second.Get(); kept && kept->ActiveInHierarchy()) return kept;
    return ROOT_Tutorial::GetObjectToSelect(name);
}

}  // namespace Root
