/*
 * Moves a worker between idle, waiting and moving, with its animations run as coroutines. Idle
 * starts a routine that plays an idle sequence after random waits, and walking or another
 * animation stops it first. TargetOperative starts a blink towards white, which ends when the
 * worker is sent off or returns to idle. ResetToIdle either walks home, with Idle as the success
 * callback, or idles on the spot.
 */
#include "mechanics/time_management/model/ActionOperative.h"

#include <algorithm>
#include <cmath>

#include "core/ILevelLauncher.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/ActionOperativeTarget.h"
#include "story/Actor.h"

namespace TimeManagement {

namespace {

Root::ROOT_BalanceManager* Balance() { return Root::Reach<Root::ROOT_BalanceManager>(); }

// A walker's own actor is preferred; otherwise the Actor is looked up as a component.
Root::Actor* ActorOf(const engine::Component& c) {
    if (auto* walker = dynamic_cast<const Root::PathWalker*>(&c); walker && walker->GetActor()) return walker->GetActor();
    return c.GetComponent<Root::Actor>();
}

bool GameplayTimelinePlays() {
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    Root::ROOT_TimelineData* timeline = launcher ? launcher->PlayingTimeline() : nullptr;
    return timeline && timeline->IsGameplay();
}

// t ping-ponged into [0, 1].
float PingPong(float t) {
    // The period is 2: 0.5 stays 0.5, 1.25 gives 0.75 and 2 is back at 0. Negative input counts as
    // 0.
    const float u = std::fmod(std::max(t, 0.0f), 2.0f);
    return u > 1 ? 2 - u : u;
}

}  // namespace

void ActionOperative::Init(ActionOperativeTarget* homeTarget) {
    _operativesHomeTarget.Reset(homeTarget);
    // Read before Idle, whose routine copies the thresholds when it starts; without a balance
    // manager they keep their present values.
    if (Root::ROOT_BalanceManager* balance = Balance()) {
        _idleMinTreshold = balance->GetValueFloat("idleMinTime", 5);
        _idleMaxTreshold = balance->GetValueFloat("idleMaxTime", 10);
    }
    Idle();
}

void ActionOperative::WalkTo(Root::ROOT_PathTarget* target, std::function<void()> onSuccess, std::function<void()> onFailure,
                             bool useStorySpeed, const std::string& animationName) {
    // Both walks started in this class pass through here, so the idle sequence cannot cut into
    // them.
    StopIdleRoutine();
    Root::PathWalker::WalkTo(target, std::move(onSuccess), std::move(onFailure), useStorySpeed, animationName);
}

void ActionOperative::Idle() {
    if (ActionOperativeTarget* home = _operativesHomeTarget.Get()) home->AsignTargetAmbientAnimation(this);
    // The old routine goes first, so repeated calls leave a single one running, with its wait
    // started afresh.
    StopIdleRoutine();
    _idleRoutine = StartRoutine(IdleAnimation());
    if (_currentState != State::Idle) {
        _currentState = State::Idle;
        StopBlinking();
    }
}

void ActionOperative::ResetToIdle() {
    ActionOperativeTarget* home = _operativesHomeTarget.Get();
    // A missing home or home node counts as being in place, so the walk starts only with a target
    // to go to.
    if (home && home->node.Get() && Current() != home->node.Get()) GoToSpawnPoint();
    else Idle();
}

void ActionOperative::GoToSpawnPoint() {
    // Set before the walk: were the callback to run inside WalkTo, a later assignment would
    // overwrite its Idle state.
    _currentState = State::Moving;
    // A failed walk leaves it where it stopped.
    WalkTo(_operativesHomeTarget.Get(), [this] { Idle(); }, nullptr, false, "");
}

void ActionOperative::TargetOperative() {
    _currentState = State::Waiting;
    StartBlinking();
}

void ActionOperative::MoveToTarget(ActionOperativeTarget* operativeTarget, std::function<void()> onWalkSuccessAction) {
    StopBlinking();
    _currentState = State::Moving;
    WalkTo(operativeTarget, std::move(onWalkSuccessAction), nullptr, false, "");
}

void ActionOperative::PlayAnimation(Root::Node::Dir workDirection, const std::string& animationName, bool loop) {
    StopIdleRoutine();
    Root::Actor* actor = ActorOf(*this);
    if (!actor) return;
    Root::Actor::SkeletonType skeleton = Root::Actor::SkeletonType::S;
    bool flip = false;
    switch (workDirection) {
        case Root::Node::Dir::N: skeleton = Root::Actor::SkeletonType::N; break;
        case Root::Node::Dir::E: skeleton = Root::Actor::SkeletonType::E; break;
        // West is the east skeleton mirrored; directions without a case use S unflipped.
        case Root::Node::Dir::W:
            skeleton = Root::Actor::SkeletonType::E;
            flip = true;
            break;
        default: break;
    }
    actor->PlayAnimation(skeleton, animationName, loop, flip, 1, false);
}

void ActionOperative::StartBlinking() {
    // A second routine would take its base colour from a mesh already tinted by the first.
    if (_blinkRoutine.IsRunning()) return;
    _blinkRoutine = StartRoutine(Blink());
}

void ActionOperative::StopIdleRoutine() {
    StopRoutine(_idleRoutine);
    _idleRoutine = {};
}

engine::MeshRenderer* ActionOperative::GetMeshRenderersToBlink() const { return GetComponent<engine::MeshRenderer>(); }

void ActionOperative::ChangeMeshesFillAlpha(engine::MeshRenderer* renderer, float value) {
    _fillPhase = std::clamp(value, 0.0f, 1.0f);
    if (renderer) renderer->color = engine::Color::Lerp(_blinkBaseColor, engine::Color::White(), _fillPhase);
}

engine::Routine ActionOperative::Blink() {
    blink = true;
    float timer = 0;
    // Held weakly and fetched again each frame, since the renderer may go away while the routine
    // is suspended.
    engine::Weak<engine::MeshRenderer> renderer(GetMeshRenderersToBlink());
    if (engine::MeshRenderer* mesh = renderer.Get()) _blinkBaseColor = mesh->color;
    while (blink) {
        // The timer grows without wrapping and PingPong folds it, so one brightening and fading
        // takes 2 / _blinkSpeed seconds.
        const float fill = Hermite(PingPong(timer)) * _blinkStrength;
        timer += GetWorld().GetTime().DeltaTime() * _blinkSpeed;
        ChangeMeshesFillAlpha(renderer.Get(), fill);
        co_await engine::NextFrame{};
    }
    // A fill of 0 gives back the base colour saved at the start.
    ChangeMeshesFillAlpha(renderer.Get(), 0);
}

// Plays the refusal for the configured time and ends without restarting the idle routine.
engine::Routine ActionOperative::RefusalRoutine() {
    StopIdleRoutine();
    if (Root::Actor* actor = ActorOf(*this)) actor->PlayAnimation(Root::Actor::SkeletonType::Default, "no", true, false, 1, false);
    Root::ROOT_BalanceManager* balance = Balance();
    co_await engine::WaitSeconds{balance ? balance->GetValueFloat("workTime", 0.2f) : 0.2f};
}

engine::Routine ActionOperative::IdleAnimation() {
    const float min = _idleMinTreshold, max = _idleMaxTreshold;
    // Equal thresholds would divide by zero in the chance below. Outside gameplay the routine ends
    // at once, and only another Idle call starts a new one.
    if (!GameplayTimelinePlays() || min == max) co_return;
    float timer = 0;
    float roll = engine::Random::Of(engine::World::Current()).Range(0.0f, 1.0f);
    while (GameplayTimelinePlays()) {
        // One roll holds for the whole wait while the chance rises from 0 at min to 1 at max. With
        // 5 and 10, a roll of 0.4 fires at about 7 seconds, since (7 - 5) / 5 = 0.4.
        if (timer > min && roll <= (timer - min) / (max - min)) {
            Root::Actor* actor = ActorOf(*this);
            float duration = 0;
            if (actor) {
                actor->PlaySequence({"idle", Root::Actor::IdleAnimationName}, duration, true);
            }
            // The next wait is counted from the end of the sequence; without an actor the duration
            // stays 0.
            co_await engine::WaitSeconds{duration};
            timer = 0;
            roll = engine::Random::Of(engine::World::Current()).Range(0.0f, 1.0f);
            continue;
        }
        timer += GetWorld().GetTime().DeltaTime();
        co_await engine::NextFrame{};
    }
}

}  // namespace TimeManagement
