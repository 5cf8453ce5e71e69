/*
 * Runs a worker's visit to a target from arrival to follow-up. Interact turns away a visit to a
 * busy target, finishes a simple one at once, or starts the Interaction routine when a job
 * component is present. That routine marks the target busy, starts the job, waits out the work
 * time, and then ends the job, shows or hides the visuals and queues the next target. The worker's
 * queue waits on onFinish, so each path has to call it. The remaining code picks the worker for a
 * tapped bubble and works out the role and the work time.
 */
#include "mechanics/time_management/model/OperativeTarget.h"

#include <string>

#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/Stageable.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_LevelStaff.h"
#include "mechanics/time_management/model/TM_ScoreSink.h"
#include "mechanics/time_management/model/TM_OperativeActionManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "story/Actor.h"
#include "story/PathWalker.h"

namespace TimeManagement {

namespace {

// The built-in work time when the balance data has none.
constexpr float kDefaultWorkTime = 0.2f;

// Reached anew on each call and possibly null, as are the other services here, so callers test the
// result.
Root::ROOT_BalanceManager* Balance() { return Root::Reach<Root::ROOT_BalanceManager>(); }

TM_OperativeActionManager* ActionManager() { return Root::Reach<TM_OperativeActionManager>(); }

TM_Operative* OperativeInRole(engine::World& world, TM_Operative::Role role) { return LevelStaff(world).GetOperativeByRole(static_cast<int>(role)); }

std::string CurrentLevelId() {
    const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    return launcher ? launcher->LevelID() : std::string();
}

}  // namespace

void OperativeTarget::KnowNeighbours() const {
    // Adding, removing or switching a component stamps the object's tree.
    const uint64_t stamp = GetGameObject().TreeStamp();
    // The separate flag is needed because a missing neighbour is a valid cached answer, and so is
    // a stamp of 0.
    if (neighboursKnown_ && neighboursStamp_ == stamp) return;
    point_.Reset(GetComponent<TM_ServicePoint>());
    orderTarget_.Reset(GetComponent<TM_OrderTarget>());
    neighboursStamp_ = stamp;
    neighboursKnown_ = true;
}

TM_Operative::Role OperativeTarget::OperativeRole() const {
    KnowNeighbours();
    const TM_ServicePoint* point = point_.Get();
    const TM_OrderTarget* orderTarget = orderTarget_.Get();
    // Only the neighbours are cached. The dirty flag is read on every call, since it can change
    // without the object's tree changing.
    if (point && orderTarget && orderTarget->cleanable && orderTarget->isDirty) return point->Cleaner();
    return operativeRole;
}

void OperativeTarget::Start() {
    TM_PathTarget::Start();
    // Looked up once; a job component added later is not picked up here.
    currentMechanics.Reset(GetComponent<TM_Mechanics>());
}

void OperativeTarget::Interact(Root::PathWalker* walker, std::function<void()> onFinish) {
    // Reported before the busy check, so a visit that is turned away is reported too.
    if (TM_OperativeActionManager* visits = ActionManager()) visits->VisitOperativeTarget(GetGameObject().Name(), CurrentLevelId());
    // This must come before operative is replaced: the running visit still needs its own worker
    // when it queues the follow-up target.
    if (_working) {
        // Busy with another worker: this visit ends here, so the worker goes on with its queue.
        Root::ROOT_DebugManager::Log("Target is working for another operative: " + GetGameObject().Name());
        if (onFinish) onFinish();
        return;
    }
    auto* arrived = dynamic_cast<TM_Operative*>(walker);
    operative.Reset(arrived);
    if (!arrived) {
        if (onFinish) onFinish();
        return;
    }
    // The blinking goes on while the same worker has another visit to this target queued.
    if (!arrived->HasTargetInSchedule(this)) StopBlinking();
    // Set before the routine starts, because a refused job clears it again there.
    arrived->IgnoreNextAmbient = ignoreAmbientAfterInteraction;
    TM_Mechanics* mechanics = currentMechanics.Get();
    // With no job the target only passes the worker on: no animation and no wait. The visit counts
    // as a success, so an OnSuccess follow-up is queued.
    if (postInteractionTarget && !mechanics) {
        HandlePostInteractionTarget(InteractionType::Default, false);
        if (onFinish) onFinish();
        return;
    }
    if (mechanics) {
        interactionRoutine_ = StartRoutine(Interaction(arrived, std::move(onFinish), mechanics));
        // The job's type replaces the scene value before the series check reads it.
        interactionType = mechanics->GetInteractionType();
        ScoreSink(GetWorld()).CheckInteractionSeries(interactionType);
        return;
    }
    PlayInteractionAnimation(walker, interactionAnimation.empty() ? kDefaultWorkAnimation : interactionAnimation);
    arrived->SetVirtualItem(nullptr);
    if (onFinish) onFinish();
}

engine::Routine OperativeTarget::Interaction(TM_Operative* worker, std::function<void()> onFinish, TM_Mechanics* mechanics) {
    // Worker and job are held weakly because either may be destroyed during the wait; after it
    // they are fetched again and tested.
    engine::Weak<TM_Operative> op(worker);
    engine::Weak<TM_Mechanics> job(mechanics);
    _working = true;
    // The job gets empty callbacks, as its end is signalled by OnActionEnd below. A job that
    // refuses to start gets no OnActionEnd, but the visit still runs its full time.
    _actionStarted = mechanics && mechanics->TryActionStart(worker, {}, {});
    // Asked once, after the start and before the wait. The same answer picks the animation now and
    // the follow-up later, even if the job's prediction changes in between.
    const bool predictsSuccess = !job.Get() || job.Get()->PredictSuccess();
    if (predictsSuccess || noAnimationDisabler) {
        PlayInteractionAnimation(op.Get(), interactionAnimation.empty() ? kDefaultWorkAnimation : interactionAnimation);
    } else if (TM_Operative* refusing = op.Get()) {
        refusing->IgnoreNextAmbient = false;
        StartRoutine(refusing->NoNoReaction());
    }
    const float workTime = WorkTime();
    // The flag also remembers that there is none, so a target without a Stageable is searched only
    // on its first visit.
    if (!stageableLookedUp_) {
        _stageable.Reset(GetComponent<Stageable>());
        stageableLookedUp_ = true;
    }
    Stageable* stageable = _stageable.Get();
    // The stage advances either here or after the wait, depending on interactBeforeWorkAnim.
    if (stageable && stageable->interactBeforeWorkAnim) stageable->Interact();
    std::vector<engine::SpriteRenderer*> hidden;
    if (hideWhileWorking) {
        if (auto* own = GetComponent<engine::SpriteRenderer>()) hidden.push_back(own);
        for (const auto& other : otherObjectsToHideWhileWorking)
            if (engine::SpriteRenderer* renderer = other.Get()) hidden.push_back(renderer);
        for (engine::SpriteRenderer* renderer : hidden) renderer->SetEnabled(false);
    }
    // The plain pointers must not be used past the wait; a renderer destroyed meanwhile reads as
    // null from these.
    std::vector<engine::Weak<engine::SpriteRenderer>> toShow(hidden.begin(), hidden.end());
    co_await engine::WaitSeconds{workTime};
    if (Stageable* after = _stageable.Get(); after && !after->interactBeforeWorkAnim) after->Interact();
    // Cleared before the job ends, so OnActionEnd already sees the target as free.
    _working = false;
    if (_actionStarted)
        if (TM_Mechanics* ending = job.Get()) ending->OnActionEnd(op.Get());
    // Showing comes before the disappearing step; in the other order the target's own sprite would
    // become visible again.
    for (const auto& renderer : toShow)
        if (engine::SpriteRenderer* live = renderer.Get()) live->SetEnabled(true);
    // Runs on its own, so unlockDelay does not hold up the worker.
    StartRoutine(UnlockNextTarget());
    if (disappearAfterInteraction) {
        // Renderers and colliders are switched off instead of the object, which stays active while
        // the unlock routine counts down.
        for (engine::SpriteRenderer* renderer : GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) renderer->SetEnabled(false);
        for (engine::Collider2D* collider : GetGameObject().GetComponentsInChildren<engine::Collider2D>(true)) collider->SetEnabled(false);
    }
    // A refusal counts as one for the follow-up, so an OnSuccess target is not queued after it.
    const TM_Operative* locked = op.Get();
    // A worker whose targetLock is set gets the follow-up with breakLock on.
    HandlePostInteractionTarget(predictsSuccess ? InteractionType::Default : InteractionType::NoNo, locked && locked->targetLock);
    if (onFinish) onFinish();
}

void OperativeTarget::OnTargetAdded() {
    StartBlinking();
    // Help is on the way: the waiting customer stops losing patience.
    if (const TM_OrderTarget* orderTarget = GetComponent<TM_OrderTarget>())
        if (TM_Customer* customer = orderTarget->customer.Get()) customer->satisfactionDropAllowed = false;
}

engine::Routine OperativeTarget::UnlockNextTarget() {
    co_await engine::WaitSeconds{unlockDelay};
    // The target is fetched after the delay, as it may be gone by then. Only its own active flag
    // is tested, not that of its parents.
    if (Root::ROOT_PathTarget* target = targetToUnlock.Get(); target && !target->GetGameObject().ActiveSelf())
        target->GetGameObject().SetActive(true);
}

OperativeTarget* OperativeTarget::GetTarget() { return this; }

void OperativeTarget::PlayInteractionAnimation(Root::PathWalker* walker, const std::string& animationName) {
    Root::Actor* actor = walker ? walker->GetActor() : nullptr;
    if (!actor) return;
    bool flip = false;
    // The call also sets flip, so it has to run before PlayAnimation uses it.
    const Root::Actor::SkeletonType skeleton = Root::Actor::DirectionToSkeletonType(static_cast<int>(workDirection), flip);
    actor->PlayAnimation(skeleton, animationName, true, flip, 1, false);
}

void OperativeTarget::HandlePostInteractionTarget(InteractionType type, bool breakLock) {
    TM_Operative* worker = operative.Get();
    OperativeTarget* next = postInteractionTarget.Get();
    if (!worker || !next) return;
    bool queue = false;
    switch (postInteractionTargetBehaviour) {
        case PostInteractionTargetBehaviour::Always: queue = true; break;
        case PostInteractionTargetBehaviour::OnSuccess: queue = type != InteractionType::NoNo; break;
        // An empty queue is judged at this moment, so targets the player added during the work
        // keep the follow-up out.
        case PostInteractionTargetBehaviour::WhenIdle: queue = !worker->HasyAnyTargetInSchedule(); break;
    }
    if (queue) worker->AddTarget(next, true, breakLock, ignoreLockForPostInteractionTarget, false, true);
}

Root::Actor* OperativeTarget::GetHelpingActor(const std::string& actorName) {
    if (actorName.empty()) return nullptr;
    const Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    if (!launcher) return nullptr;
    for (Root::Actor* actor : launcher->GetActorsList())
        if (actor && actor->GetGameObject().Name() == actorName) return actor;
    return nullptr;
}

// The role is settled in steps: the target's own role or its cleaner, then the role named by an
// order item, which overrides both. If nobody has that role the main worker is tried, and without
// one the tap does nothing.
void OperativeTarget::OnBubbleCicked() {
    TM_Operative::Role role = OperativeRole();
    // An order item that names a worker of its own is served by that worker.
    if (const TM_ServicePoint* point = GetComponent<TM_ServicePoint>())
        if (TM_OrderTarget* orderTarget = point->orderTarget.Get()) {
            // Null entries are dropped first, so the search for a custom worker sees only live
            // items.
            std::vector<Item*> items;
            for (Item* item : orderTarget->GetOrderItems())
                if (item) items.push_back(item);
            Item* custom = nullptr;
            if (!items.empty() && point->HasCustomOperativeForAnyItemInOrder(items, custom)) role = point->CustomOperativeFor(custom);
        }
    TM_Operative* worker = OperativeInRole(GetWorld(), role);
    if (!worker) worker = OperativeInRole(GetWorld(), TM_Operative::Role::Main);
    if (worker) worker->AddTarget(this, false, false, false, false, true);
}

// A customWorkTime of 1.5 gives 1.5 seconds; 0 or a negative value falls through to the balance
// data, and without a "workTime" entry there the result is 0.2.
float OperativeTarget::WorkTime() const {
    if (customWorkTime > 0) return customWorkTime;
    Root::ROOT_BalanceManager* balance = Balance();
    std::shared_ptr<Root::BalanceParameter> parameter;
    // The parameter is fetched only to learn whether it exists; the value itself is asked for per
    // object, so targets can differ.
    if (!balance || !balance->TryGetParameter("workTime", parameter)) return kDefaultWorkTime;
    return balance->GetValueForObject("workTime", GetGameObject());
}

}  // namespace TimeManagement
