/*
 * Runs the life of a side objective. Init shows it and reports its count, Score adds one step at a
 * time, and reaching the goal leads to Complete, which records the result, tells the panel and the
 * event hub, and drops the subscriptions. The panel and the managers are looked up at each use and
 * may be absent, in which case the objective still counts. Clear readies it for another run.
 */
#include "mechanics/gameplay/ROOT_Objective.h"

#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "framework/IIngameMenu.h"
#include "framework/MechanicsConnector.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/gameplay/ROOT_ObjectivesUI.h"

namespace Root {

ROOT_ObjectivesUI* ROOT_Objective::Panel() {
    if (!Mechanics::MechanicsConnector::IsMechanicConnected()) return nullptr;
    Mechanics::IIngameMenu* menu = Mechanics::MechanicsConnector::CurrentMechanicsModel()->IngameMenu.Get();
    return menu ? menu->objectives() : nullptr;
}

void ROOT_Objective::Init() {
    // A level may run without the panel: the objective still counts and ends.
    if (ROOT_ObjectivesUI* panel = Panel()) panel->Init(this, false, showProgressBar);
    ROOT_EventManager* hub = Reach<ROOT_EventManager>();
    if (hub) hub->OnObjectiveOpen();
    if (ROOT_BalanceManager* balance = Reach<ROOT_BalanceManager>()) reward = balance->GetValueInt("pointsForSideObjective", 0);
    else reward = 0;
    // Reports the starting state. Init does not zero _count, so a rerun needs Clear first.
    if (hub) hub->OnSideObjectiveProgress(this, _count, goal);
}

void ROOT_Objective::Score() {
    if (_complete) return;
    ++_count;
    if (ROOT_ObjectivesUI* panel = Panel()) panel->SetProgress();
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnSideObjectiveProgress(this, _count, goal);
    // _complete is read again because a listener to the progress event could already have ended
    // the objective. With a goal of 3, the third Score completes it.
    if (!_complete && _count >= goal) Complete(true);
}

void ROOT_Objective::CheckSuccess() {
    if (!_complete && _count >= goal) Complete(true);
}

void ROOT_Objective::Complete(bool success) {
    ROOT_DebugManager::Log("Side objective: " + GetGameObject().Name() + " success: " + (success ? "True" : "False"));
    _success = success;
    if (ROOT_ObjectivesUI* panel = Panel()) panel->SetCompleted(success);
    // A failed objective never fails the level: the timeline's reaction to it does nothing.
    if (!success) succeedAtTimelineEnd = false;
    // Set before the hub is told, so its listeners find IsComplete true; the panel was called
    // earlier, while it could still be false.
    _complete = true;
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnSideObjectiveComplete(this, success);
    UnsubscribeFromEvents();
}

void ROOT_Objective::Clear() {
    _count = 0;
    _complete = false;
    _success = false;
    UnsubscribeFromEvents();
}

std::string ROOT_Objective::GetObjectiveDescription() const {
    // Translations are looked up once the language lookup exists; until then the key shows.
    return description;
}

// Sets the flags alone: panel, hub and subscriptions are untouched, and later Score calls return
// at once.
void ROOT_Objective::DebugSetSuccess() {
    _complete = true;
    _success = true;
}

void ROOT_Objective::SetCrownArrived() {
    ROOT_ObjectivesUI* panel = Panel();
    if (!panel) return;
    if (auto* animator = panel->GetComponent<engine::Animator>()) animator->SetTrigger("CrownArrived");
}

}  // namespace Root
