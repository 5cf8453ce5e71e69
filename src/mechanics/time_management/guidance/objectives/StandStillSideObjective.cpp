/*
 * Measures idleness with one timer shared by the watched workers. An idle event switches the
 * countdown on, Update adds frame time, and reaching the timeout scores a step and switches it off
 * until the next idle event.
 */
#include "mechanics/time_management/guidance/objectives/StandStillSideObjective.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/gameplay/ROOT_ObjectivesUI.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveNames.h"
#include "mechanics/time_management/model/TM_Operative.h"

namespace TimeManagement {

void StandStillSideObjective::Init() {
    events.Listen(&TM_EventManager::OperativeIdle, *this, [this](TM_Operative* operative) { OnOperativeIdle(operative); });
    events.Listen(&TM_EventManager::OperativeTargetAdded, *this,
                  [this](OperativeTarget* target, TM_Operative* operative) { OnOperativeTargetAdded(target, operative); });
    TM_SideObjective::Init();
}

void StandStillSideObjective::Clear() {
    TM_SideObjective::Clear();
    // Zeroed so that the next play does not start with part of the wait already done.
    _timer = 0;
    _countDown = false;
}

bool StandStillSideObjective::Watched(const TM_Operative* operative) const {
    return operative && SideObjectiveNames::InListOrAny(operativeNames, operative->GetGameObject().Name());
}

void StandStillSideObjective::OnOperativeIdle(TM_Operative* operative) {
    // The timer is left alone, so a second idle event does not restart a running wait.
    if (Watched(operative)) _countDown = true;
}

void StandStillSideObjective::OnOperativeTargetAdded(OperativeTarget*, TM_Operative* operative) {
    if (!Watched(operative)) return;
    // As the timer is shared, a target for one watched worker also ends the wait begun by another.
    _countDown = false;
    _timer = 0;
    if (Root::ROOT_ObjectivesUI* panel = Panel()) panel->SetProgress(0.f);
}

void StandStillSideObjective::Update() {
    if (!_countDown || IsComplete()) return;
    _timer += GetWorld().GetTime().DeltaTime();
    if (_timer >= timeout) {
        // Only the countdown stops: IdleTime keeps its value until a new target or Clear zeroes
        // it.
        _countDown = false;
        ScoreAndCheck();
        return;
    }
    // Progress is the share of the wait done: 2.5 seconds of a timeout of 10 show as 0.25.
    if (timeout != 0)
        if (Root::ROOT_ObjectivesUI* panel = Panel()) panel->SetProgress(_timer / timeout);
}

}  // namespace TimeManagement
