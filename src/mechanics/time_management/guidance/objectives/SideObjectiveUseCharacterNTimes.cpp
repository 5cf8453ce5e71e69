/*
 * Scores successful jobs by the name of the worker's actor, then offers the job's outcome to
 * CompleteAtGoal.
 */
#include "mechanics/time_management/guidance/objectives/SideObjectiveUseCharacterNTimes.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/ActionOperative.h"
#include "story/Actor.h"

namespace TimeManagement {

void SideObjectiveUseCharacterNTimes::Init() {
    events.Listen(&TM_EventManager::UseCharacterComplete, *this,
                  [this](ActionOperative* operative, bool success) { OnUseCharacterComplete(operative, success); });
    TM_SideObjective::Init();
}

void SideObjectiveUseCharacterNTimes::OnUseCharacterComplete(ActionOperative* operative, bool success) {
    const Root::Actor* actor = operative ? operative->GetActor() : nullptr;
    // The actor's object is compared, not the worker's, and a worker without an actor never
    // scores.
    if (success && actor && actor->GetGameObject().Name() == characterName) Score();
    // Jobs of other characters can also end the objective once the goal is reached.
    CompleteAtGoal(success);
}

}  // namespace TimeManagement
