#include "mechanics/time_management/model/TM_ProgressPoint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "mechanics/framework/MechanicsConnector.h"
#include "mechanics/time_management/model/Stageable.h"
#include "mechanics/time_management/model/TM_ModelShell.h"
#include "story/Actor.h"
#include "story/Bubble.h"
#include "story/BubbleCanvas.h"
#include "story/BubbleSpeaker.h"
#include "story/PathWalker.h"
#include "ui/ROOT_UIManager.h"

namespace TimeManagement {

namespace {

void ShowBar(const engine::Weak<engine::Slider>& bar, bool show) {
    if (engine::Slider* slider = bar.Get()) slider->GetGameObject().SetActive(show);
}

}  // namespace

void TM_ProgressPoint::Start() {
    OperativeTarget::Start();
    if (!Mechanics::MechanicsConnector::IsThisMechanicConnected(Mechanics::MechanicsEnum::TIME_MANAGEMENT)) GetGameObject().SetActive(false);
}

void TM_ProgressPoint::Init() {
    if (engine::Slider* bar = progressBar.Get()) bar->SetValue(0);
    progress = 0;
    Show(false);
    ShowBar(progressBar, false);
    _bubbleSpeaker.Reset(GetComponent<Root::BubbleSpeaker>());
    _actor.Reset(GetComponent<Root::Actor>());
    if (Root::Actor* actor = _actor.Get()) actor->Init("", "");
    stageable_.Reset(GetComponent<Stageable>());
    if (Stageable* stageable = stageable_.Get()) stageable->Init();
    _currentStageIndex = 0;
}

void TM_ProgressPoint::Reset() {
    if (engine::Slider* bar = progressBar.Get()) bar->SetValue(0);
    progress = 0;
    Show(false);
    ShowBar(progressBar, false);
    _currentStageIndex = 0;
}

void TM_ProgressPoint::Show(bool show) {
    GetGameObject().SetActive(show);
    if (show) StartRoutine(ShowBubble());
}

engine::Routine TM_ProgressPoint::ShowBubble() {
    co_await engine::WaitSeconds{1.1f};
    Root::BubbleSpeaker* speaker = _bubbleSpeaker.Get();
    Root::BubbleCanvas* canvas = Root::BubbleCanvas::Main();
    if (!speaker || !canvas) co_return;
    Root::ROOT_UIManager* ui = Root::ROOT_UIManager::Current();
    const engine::Sprite mark = ui ? ui->exclamationMark() : engine::Sprite{};
    _bubble.Reset(canvas->ShowBubble(speaker, mark, Root::Bubble::BubbleType::Simple, Root::Bubble::TipType::Simple, false, false, nullptr,
                                     engine::Vec3{}, true, false));
}

float TM_ProgressPoint::StageThreshold() const {
    const Stageable* stageable = stageable_.Get();
    const float interval = stageable && stageable->StageCount() >= 3 ? 1.0f / static_cast<float>(stageable->StageCount() - 2) : 1.0f;
    return interval * static_cast<float>(_currentStageIndex);
}

void TM_ProgressPoint::Interact(Root::PathWalker* walker, std::function<void()> onFinish) {
    if (Root::Bubble* bubble = _bubble.Get()) bubble->Hide();
    _bubble.Reset();
    auto* worker = dynamic_cast<TM_Operative*>(walker);
    if (working_ || progress >= 1 || !worker) {
        if (onFinish) onFinish();
        return;
    }
    ShowBar(progressBar, true);
    ActivateHelpers();
    StartRoutine(Interaction(worker, std::move(onFinish), nullptr));
}

engine::Routine TM_ProgressPoint::Interaction(TM_Operative* operative, std::function<void()> onFinish, TM_Mechanics* /*mechanics*/) {
    engine::Weak<TM_Operative> worker(operative);
    working_ = true;
    interrupted_ = false;
    float threshold = StageThreshold();
    if (Stageable* stageable = stageable_.Get(); stageable && threshold <= progress) {
        stageable->Interact();
        ++_currentStageIndex;
        threshold = StageThreshold();
    }
    while (progress < 1 && worker.IsAlive() && !interrupted_) {
        progress = std::clamp(progress + GetWorld().GetTime().DeltaTime() * progressSpeed, 0.0f, 1.0f);
        if (engine::Slider* bar = progressBar.Get()) bar->SetValue(progress);
        if (Stageable* stageable = stageable_.Get(); stageable && progress > threshold) {
            stageable->Interact();
            ++_currentStageIndex;
            threshold = StageThreshold();
        }
        if (currentInterruptProgressIndex >= 0 && currentInterruptProgressIndex < static_cast<int>(interruptProgressValues.size()) &&
            progress >= interruptProgressValues[static_cast<size_t>(currentInterruptProgressIndex)]) {
            interrupted_ = true;
            PlayHelpersPostInteractionAnimation();
            ++currentInterruptProgressIndex;
        }
        co_await engine::NextFrame{};
    }
    working_ = false;
    PlayHelpersPostInteractionAnimation();
    if (onFinish) onFinish();
    if (progress >= 1) OnFullProgress();
}

void TM_ProgressPoint::OnFullProgress() {
    ShowBar(progressBar, false);
    if (Stageable* stageable = stageable_.Get()) stageable->SetStage(stageable->StageCount() - 1);
}

void TM_ProgressPoint::ActivateHelpers() {}

void TM_ProgressPoint::PlayHelpersPostInteractionAnimation() {}

void TM_ProgressPoint::StopHelpingActor(const std::string& animation, Root::Actor* actor) {
    if (actor) actor->PlayAnimation(animation.empty() ? std::string("ambient") : animation, true);
}

}  // namespace TimeManagement
