/*
 * Holds a trigger's callbacks, its copy of the tutorial data and the means to leave its
 * subscriptions.
 */
#include "story/TutorialTriggerEvent.h"

#include "core/Reach.h"

namespace Root {

// During destruction this runs the base version, not a derived override; the kept unsubscribers
// still run.
TutorialTriggerEvent::~TutorialTriggerEvent() { UnassignEvent(); }

void TutorialTriggerEvent::Init(Action onTrigger, const TutorialData& data) {
    onTriggerAction = std::move(onTrigger);
    tutorialData = data;
    // Reads from tutorialData, so the copy above must come first.
    eventParam = GetTriggerEventParam("param");
    eventValue = GetTriggerEventParam("value");
}

void TutorialTriggerEvent::Init(Action onTrigger, AssignObjectAction assignAction, const TutorialData& data) {
    Init(std::move(onTrigger), data);
    AssignAction = std::move(assignAction);
}

void TutorialTriggerEvent::UnassignEvent() {
    // Moved out before running, so a callback that reaches unsubscribers_ can't disturb the loop.
    auto leaving = std::move(unsubscribers_);
    unsubscribers_.clear();
    for (auto& leave : leaving) leave();
}

void TutorialTriggerEvent::HandleAction() {
    if (onTriggerAction) onTriggerAction();
}

std::string TutorialTriggerEvent::GetTriggerEventParam(const std::string& paramName) const {
    auto it = tutorialData.TriggerEventParams.find(paramName);
    return it == tutorialData.TriggerEventParams.end() ? std::string() : it->second;
}

ROOT_EventManager* TutorialTriggerEvent::Hub() { return Reach<ROOT_EventManager>(); }

}  // namespace Root
