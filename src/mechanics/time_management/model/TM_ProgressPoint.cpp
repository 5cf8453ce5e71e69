/*
 * Runs a job that fills a progress bar while a worker stays at it, and that can be left and
 * resumed. Interact checks the visitor, shows the bar and starts the Interaction routine, which
 * adds progress each frame, advances the stages and stops when the worker gets another target, is
 * interrupted or the bar is full. Progress and stage index survive a stop, so the next visit goes
 * on from there. Init must run first, since it caches the component handles that the other methods
 * read.
 */
#include "mechanics/time_management/model/TM_ProgressPoint.h"

#include <algorithm>

#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "core/Services.h"
#include "engine/ui/Slider.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/TM_Mechanics.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/time_management/model/Stageable.h"
#include "mechanics/time_management/model/TM_ModelEvents.h"
#include "story/Actor.h"
#include "story/Bubble.h"
#include "story/BubbleCanvas.h"
#include "story/BubbleSpeaker.h"
#include "story/PathWalker.h"
#include "ui/ROOT_UIManager.h"

namespace TimeManagement {

namespace {

// Without a balance manager the value is 0, which as an added bonus changes nothing.
float BalanceFor(const std::string& name, const engine::GameObject& object) {
    Root::ROOT_BalanceManager* balance = Root::Reach<Root::ROOT_BalanceManager>();
    return balance ? balance->GetValueForObject(name, object) : 0.0f;
}

void ShowBar(const engine::Weak<engine::Slider>& bar, bool show) {
    if (engine::Slider* slider = bar.Get()) slider->GetGameObject().SetActive(show);
}

engine::Roster<TM_ProgressPoint>& RosterOf(engine::World& world) { return Root::Services::Of(world).Get<engine::Roster<TM_ProgressPoint>>(); }

}  // namespace

// Hands out the list by reference. OnEnable and OnDisable change the roster behind it, so a loop
// that shows or hides points needs its own copy.
const std::vector<TM_ProgressPoint*>& TM_ProgressPoint::Findable(engine::World& world) { return RosterOf(world).Members(); }

void TM_ProgressPoint::OnEnable() {
    OperativeTarget::OnEnable();
    RosterOf(GetWorld()).Join(this);
}

// Undoes OnEnable in reverse order: out of the roster first, then the base.
void TM_ProgressPoint::OnDisable() {
    RosterOf(GetWorld()).Leave(this);
    OperativeTarget::OnDisable();
}

void TM_ProgressPoint::Start() {
    OperativeTarget::Start();
    if (!Mechanics::MechanicsConnector::IsThisMechanicConnected(Mechanics::MechanicsEnum::TIME_MANAGEMENT)) GetGameObject().SetActive(false);
}

// Leaves the point hidden and empty until Show(true). Speaker, actor and stages are optional: a
// missing one leaves an empty handle, which is tested before use.
void TM_ProgressPoint::Init() {
    if (engine::Slider* bar = progressBar.Get()) bar->SetValue(0);
    progress = 0;
    Show(false);
    ShowBar(progressBar, false);
    _bubbleSpeaker.Reset(GetComponent<Root::BubbleSpeaker>());
    _actor.Reset(GetComponent<Root::Actor>());
    if (Root::Actor* actor = _actor.Get()) actor->Init("", "");
    _stageable.Reset(GetComponent<Stageable>());
    if (Stageable* stageable = _stageable.Get()) stageable->Init();
    _currentStageIndex = 0;
}

// Repeats the zeroing of Init but fetches no components, so it relies on an earlier Init.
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

// Looks up speaker and canvas only after the wait, and ends quietly when either is missing. The
// bubble is kept so that Interact can hide it.
engine::Routine TM_ProgressPoint::ShowBubble() {
    co_await engine::WaitSeconds{1.1f};
    Root::BubbleSpeaker* speaker = _bubbleSpeaker.Get();
    Root::BubbleCanvas* canvas = Root::BubbleCanvas::Main();
    if (!speaker || !canvas) co_return;
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    const engine::Sprite mark = ui ? ui->exclamationMark() : engine::Sprite{};
    _bubble.Reset(canvas->ShowBubble(speaker, mark, Root::Bubble::BubbleType::Simple, Root::Bubble::TipType::Simple, false, false, nullptr,
                                     engine::Vec3{}, true, false));
}

// Gives the progress at which the next stage step is due. With five stages the interval is 1/3, so
// indexes 0 to 3 give 0, 0.33, 0.67 and 1. With fewer than three stages, or none, the interval is
// 1, which also avoids dividing by zero.
float TM_ProgressPoint::StageThreshold() const {
    const Stageable* stageable = _stageable.Get();
    const float interval = stageable && stageable->StageCount() >= 3 ? 1.0f / static_cast<float>(stageable->StageCount() - 2) : 1.0f;
    return interval * static_cast<float>(_currentStageIndex);
}

// A visit that cannot start calls onFinish at once, so the caller is not left waiting. This covers
// a point that is busy or full and a walker that is not a TM_Operative. Otherwise the callback is
// handed to the routine.
void TM_ProgressPoint::Interact(Root::PathWalker* walker, std::function<void()> onFinish) {
    if (Root::Bubble* bubble = _bubble.Get()) bubble->Hide();
    _bubble.Reset();
    auto* worker = dynamic_cast<TM_Operative*>(walker);
    if (worker && !worker->HasTargetInSchedule(this)) StopBlinking();
    if (IsWorking() || progress >= 1 || !worker) {
        if (onFinish) onFinish();
        return;
    }
    operative.Reset(worker);
    ShowBar(progressBar, true);
    PlayInteractionAnimation(worker, interactionAnimation.empty() ? std::string("work") : interactionAnimation);
    ActivateHelpers();
    StartRoutine(Interaction(worker, std::move(onFinish), currentMechanics.Get()));
}

engine::Routine TM_ProgressPoint::Interaction(TM_Operative* op, std::function<void()> onFinish, TM_Mechanics* mechanics) {
    // Held weakly because the routine spans many frames and either object may go away meanwhile; a
    // lost worker ends the loop.
    engine::Weak<TM_Operative> worker(op);
    engine::Weak<TM_Mechanics> job(mechanics);
    SetWorking(true);
    bool interrupted = false;
    float threshold = StageThreshold();
    // On a first visit threshold and progress are both 0, so the first step comes at once. On a
    // return with five stages, progress 0.5 and index 2, the threshold is 0.67 and no step is
    // repeated.
    if (Stageable* stageable = _stageable.Get(); stageable && threshold <= progress) {
        stageable->Interact();
        ++_currentStageIndex;
        threshold = StageThreshold();
    }
    const float bonus = BalanceFor("progressSpeed", GetGameObject());
    while (progress < 1 && worker && !worker->HasyAnyTargetInSchedule() && !interrupted) {
        // The balance bonus is added once a frame, not scaled by time.
        progress = std::clamp(progress + GetWorld().GetTime().DeltaTime() * progressSpeed + bonus, 0.0f, 1.0f);
        if (engine::Slider* bar = progressBar.Get()) bar->SetValue(progress);
        ModelEvents(GetWorld()).ProgressPointValueChange(*this);
        // Takes at most one step per frame. Progress is clamped to 1, so a threshold of 1 is never
        // exceeded and the last stage is left to OnFullProgress.
        if (Stageable* stageable = _stageable.Get(); stageable && progress > threshold) {
            stageable->Interact();
            ++_currentStageIndex;
            threshold = StageThreshold();
        }
        // A negative index or one past the list turns interruptions off. The index moves on after
        // a hit, so with values 0.3 and 0.7, starting at index 0, the worker is sent off once at
        // each.
        if (currentInterruptProgressIndex >= 0 && currentInterruptProgressIndex < static_cast<int>(interruptProgressValues.size()) &&
            progress >= interruptProgressValues[static_cast<size_t>(currentInterruptProgressIndex)]) {
            // With a target the worker's new queue entry ends the loop on the next frame.
            if (OperativeTarget* next = interruptTarget.Get()) {
                worker->AddTarget(next, false, false, false, false, true);
            } else {
                worker->Idle();
                interrupted = true;
            }
            PlayHelpersPostInteractionAnimation();
            ++currentInterruptProgressIndex;
        }
        co_await engine::NextFrame{};
    }
    // The working mark is cleared before the callbacks, so an onFinish that calls Interact again
    // is not turned away as busy.
    SetWorking(false);
    PlayHelpersPostInteractionAnimation();
    if (TM_Mechanics* m = job.Get(); m && _actionStarted) m->OnActionEnd(worker.Get());
    if (onFinish) onFinish();
    if (progress >= 1) OnFullProgress();
}

// Sets the last stage directly, index 4 of five, whatever number of steps the routine has taken.
void TM_ProgressPoint::OnFullProgress() {
    ShowBar(progressBar, false);
    ModelEvents(GetWorld()).ProgressPointComplete(*this);
    if (Stageable* stageable = _stageable.Get()) stageable->SetStage(stageable->StageCount() - 1);
}

void TM_ProgressPoint::ActivateHelpers() {
    for (const OperativeHelper& helper : _mainOperativeHelpers)
        if (Root::Actor* actor = GetHelpingActor(helper.actorName))
            actor->PlayAnimation(helper.interactionAnimation.empty() ? std::string("work") : helper.interactionAnimation, true);
}

// Runs at an interruption and again after the loop, so it has to bear repeated calls within one
// visit.
void TM_ProgressPoint::PlayHelpersPostInteractionAnimation() {
    for (const OperativeHelper& helper : _mainOperativeHelpers)
        if (Root::Actor* actor = GetHelpingActor(helper.actorName)) StopHelpingActor(helper.postInteractionAnimation, actor);
}

void TM_ProgressPoint::StopHelpingActor(const std::string& animation, Root::Actor* actor) {
    if (actor) actor->PlayAnimation(animation.empty() ? std::string("ambient") : animation, true);
}

}  // namespace TimeManagement
