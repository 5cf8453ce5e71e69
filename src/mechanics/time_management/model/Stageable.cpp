/*
 * Keeps one stage of a list applied and moves between stages on request or by timer. Steps from
 * Interact, from the neighbour calls and from Update all end in SetStage. A master hands its
 * slaves the action and not the resulting index, so a slave with another start or length can show
 * a different stage. Init has to run first, since it fetches the actor and renderer that SetStage
 * uses.
 */
#include "mechanics/time_management/model/Stageable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/time_management/model/SlaveStageable.h"
#include "mechanics/time_management/model/TM_ModelEvents.h"
#include "story/Actor.h"

namespace TimeManagement {

void Stageable::Stage::Set(Root::Actor* actor, engine::SpriteRenderer* spriteRenderer) const {
    if (actor) actor->PlayAnimation(stageAnimation, true);
    if (spriteRenderer) spriteRenderer->sprite = stageSprite;
    if (engine::GameObject* object = stageObject.Get()) object->SetActive(stageObjectsAction == stageObectsActionType::Enable);
}

void Stageable::Stage::Reset() const {
    if (engine::GameObject* object = stageObject.Get()) object->SetActive(stageObjectsAction != stageObectsActionType::Enable);
}

void Stageable::Init() {
    _actor.Reset(GetGameObject().GetComponent<Root::Actor>());
    if (Root::Actor* actor = _actor.Get()) actor->Init("", "");
    _spriteRenderer.Reset(GetGameObject().GetComponent<engine::SpriteRenderer>());
    _timer = autoActionTimeout;
    // An empty list would give the clamp an upper bound of -1, so it gets index 0 instead;
    // SetStage then just restarts the timer.
    initialStageIndex = stages.empty() ? 0 : std::clamp(initialStageIndex, 0, StageCount() - 1);
    SetStage(initialStageIndex);
    for (auto& slave : slaveStageables)
        if (SlaveStageable* s = slave.Get()) s->SetMaster(this);
}

void Stageable::SetStage(int index) {
    _timerBlocked = false;
    _timer = autoActionTimeout;
    if (index < 0 || index >= StageCount()) return;
    // This also happens on the first call from Init: the index is still 0 by default, so stage 0
    // is reset even when another stage is the initial one.
    if (_currentStageIndex >= 0 && _currentStageIndex < StageCount()) stages[static_cast<size_t>(_currentStageIndex)].Reset();
    _currentStageIndex = index;
    stages[static_cast<size_t>(index)].Set(_actor.Get(), _spriteRenderer.Get());
    ModelEvents(GetWorld()).StageableChanged(*this, index);
}

void Stageable::StageableInteract(ActionType action) {
    // Any action counts as the first one, even None.
    _haltAutoActionUntilFirstAction = false;
    switch (action) {
        case ActionType::NextStage: SetStage(_currentStageIndex + 1); break;
        case ActionType::PreviousStage: SetStage(_currentStageIndex - 1); break;
        // With 3 stages, index 2 goes back to 0 here, while NextStage asks for 3 and SetStage
        // refuses it.
        case ActionType::Loop: SetStage(_currentStageIndex + 1 < StageCount() ? _currentStageIndex + 1 : 0); break;
        case ActionType::SpecificStage: SetStage(actionTargetStageIndex); break;
        case ActionType::None: break;
    }
    // A copy: a slave's step may not change the list, but a destroyed one reads as gone.
    const auto slaves = slaveStageables;
    for (const auto& slave : slaves)
        if (SlaveStageable* s = slave.Get()) s->SlaveInteract(action);
}

void Stageable::Interact(ActionType action) { StageableInteract(action); }

void Stageable::Interact() { Interact(actionType); }

void Stageable::NextStage() { SetStage(_currentStageIndex + 1); }

void Stageable::PreviousStage() { SetStage(_currentStageIndex - 1); }

void Stageable::BlockTimer() {
    _timerBlocked = true;
    for (const auto& slave : slaveStageables)
        if (SlaveStageable* s = slave.Get()) s->BlockTimer();
}

std::vector<std::string> Stageable::GetSlaveStageablesNames() const {
    std::vector<std::string> names;
    for (const auto& slave : slaveStageables)
        if (const SlaveStageable* s = slave.Get()) names.push_back(s->GetGameObject().Name());
    return names;
}

void Stageable::Update() {
    if (autoActionType == ActionType::None || _haltAutoActionUntilFirstAction || _timerBlocked) return;
    // The time is tested before it is reduced, so the action comes one update after it drops below
    // zero. Interact is virtual: on a slave the expired timer acts on the master.
    if (_timer < 0) Interact(autoActionType);
    else _timer -= GetWorld().GetTime().DeltaTime();
}

}  // namespace TimeManagement
