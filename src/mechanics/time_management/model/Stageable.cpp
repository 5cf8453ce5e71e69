#include "mechanics/time_management/model/Stageable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/time_management/model/TM_ModelShell.h"
#include "story/Actor.h"

namespace TimeManagement {

void Stageable::Init() {
    _actor.Reset(GetGameObject().GetComponent<Root::Actor>());
    _spriteRenderer.Reset(GetGameObject().GetComponent<engine::SpriteRenderer>());
    initialStageIndex = stages.empty() ? 0 : std::clamp(initialStageIndex, 0, static_cast<int>(stages.size()) - 1);
    SetStage(initialStageIndex);
}

void Stageable::SetStage(int index) {
    if (index < 0 || index >= static_cast<int>(stages.size())) return;
    if (_currentStageIndex >= 0 && _currentStageIndex < static_cast<int>(stages.size())) ResetStage(stages[static_cast<size_t>(_currentStageIndex)]);
    _currentStageIndex = index;
    ApplyStage(stages[static_cast<size_t>(index)]);
    ModelShell().StageableChanged(*this, index);
}

void Stageable::ApplyStage(const Stage& stage) const {
    if (Root::Actor* actor = _actor.Get()) actor->PlayAnimation(stage.stageAnimation, true);
    if (engine::SpriteRenderer* renderer = _spriteRenderer.Get()) renderer->sprite = stage.stageSprite;
    if (engine::GameObject* object = stage.stageObject.Get()) object->SetActive(stage.stageObjectsAction == stageObectsActionType::Enable);
}

void Stageable::ResetStage(const Stage& stage) {
    if (engine::GameObject* object = stage.stageObject.Get()) object->SetActive(stage.stageObjectsAction != stageObectsActionType::Enable);
}

}  // namespace TimeManagement
