/*
 * Uses the fill's own scale as the progress value. OnStart empties the fill and works out the step
 * per press and the drain per second from the target size; presses and updates then both change it
 * through SetFillScale, which keeps it between zero and the target. A press that finds both axes
 * full starts the finishing routine.
 */
#include "minigames/MinigamePUMP.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Root {

namespace {

// A short squeeze of the instructions, from their own size, restarting a running one.
void Pulse(engine::GameObject* object) {
    if (!object) return;
    const std::string name = object->Name() + "pulseTween";
    engine::Tween::StopByName(object, name);
    // A stopped punch can leave the object partly squeezed, so the size is put back before the
    // next one starts from it.
    object->GetTransform().SetLocalScale({1, 1, 1});
    engine::Tween::PunchScale(object, {{"amount", engine::Vec3{-0.25f, -0.25f, 0}}, {"time", 0.5f}, {"name", name}});
}

}  // namespace

void MinigamePUMP::OnStart() {
    ROOT_Minigame::OnStart();
    _complete = false;
    _started = true;
    engine::GameObject* shape = fill.Get();
    if (shape && !fullSizeKnown_) {
        fullSize_ = shape->GetTransform().LocalScale();
        fullSizeKnown_ = true;
    }
    _targetScale = fullSize_;
    if (shape) shape->GetTransform().SetLocalScale({0, 0, 1});
    // With a target of 2 and 10 percent per push, a press adds 0.2; 5 percent drain gives -0.1 per
    // second.
    _increment = _targetScale * (fillPercentPerPush / 100);
    _drop = _targetScale * (-dropPercentPerSecond / 100);
    if (engine::GameObject* text = instructions.Get()) text->SetActive(true);
}

void MinigamePUMP::OnUpdate(float deltaTime) {
    ROOT_Minigame::OnUpdate(deltaTime);
    // The engine's frame time: the drain does not follow the minigame's local time scale.
    if (_started && !_complete) SetFillScale(_drop * GetWorld().GetTime().DeltaTime());
}

void MinigamePUMP::OnButtonDown(MinigameElementButton* /*button*/) {
    SetFillScale(_increment);
    Pulse(instructions.Get());
    engine::GameObject* shape = fill.Get();
    if (!shape) return;
    const engine::Vec3 scale = shape->GetTransform().LocalScale();
    // The clamp stops exactly at the target, so a full fill passes this test without a tolerance.
    if (scale.x >= _targetScale.x && scale.y >= _targetScale.y) StartRoutine(FinishMinigame());
}

void MinigamePUMP::SetFillScale(engine::Vec3 delta) {
    engine::GameObject* shape = fill.Get();
    if (!shape) return;
    const engine::Vec3 scale = shape->GetTransform().LocalScale();
    // The inner max keeps the upper bound from going below zero, which std::clamp does not allow.
    shape->GetTransform().SetLocalScale({std::clamp(scale.x + delta.x, 0.0f, std::max(_targetScale.x, 0.0f)),
                                         std::clamp(scale.y + delta.y, 0.0f, std::max(_targetScale.y, 0.0f)), 1});
}

engine::Routine MinigamePUMP::FinishMinigame() {
    // Set before the wait, so the drain stops and the fill stays full until the end.
    _complete = true;
    if (engine::GameObject* text = instructions.Get()) text->SetActive(false);
    co_await engine::WaitSeconds{0.5f};
    OnMinigameFinish(false);
}

}  // namespace Root
