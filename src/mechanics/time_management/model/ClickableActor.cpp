/*
 * Leads an actor along a list of stops and lets a tap send it back home to begin again.
 * TryReachTarget walks to the stop at currentTargetIndex, and arrival starts OnReachTarget, which
 * poses the actor, shows a bubble, waits and calls TryReachTarget for the next one. OnClick breaks
 * this cycle, walks the actor home and resets the index; arrival at home passes through the same
 * routine and resumes at the first stop. Reaching the last stop ends the cycle and raises an
 * event. Init must come before SetTargets and SetAssociatedActors, because it clears both lists.
 */
#include "mechanics/time_management/model/ClickableActor.h"

#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "story/ROOT_Timeline.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "story/Actor.h"
#include "story/Bubble.h"
#include "story/BubbleCanvas.h"
#include "story/BubbleSpeaker.h"
#include "story/PathWalker.h"
#include "story/ROOT_PathTarget.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SelectableStation.h"

namespace TimeManagement {

namespace {

// The script's gameplay still runs: a waiting actor walks on only then.
bool TimelineStillPlays() {
    // A missing launcher or timeline counts as not playing, so the actor then stays where it is
    // after its wait.
    Root::ILevelLauncher* launcher = Root::Reach<Root::ILevelLauncher>();
    Root::ROOT_TimelineData* timeline = launcher ? launcher->PlayingTimeline() : nullptr;
    return timeline && !timeline->AllEventsFinished;
}

}  // namespace

void ClickableActor::Init(Root::ROOT_PathTarget* homeTarget, bool ignoreClicksBetweenStops) {
    _ignoreClicksBetweenStops = ignoreClicksBetweenStops;
    _homeTarget.Reset(homeTarget);
    engine::GameObject& self = GetGameObject();
    Root::Actor* actor = self.GetComponent<Root::Actor>();
    engine::SkeletonAnimation* skeleton = actor ? actor->skeletonAnimation.Get() : nullptr;
    // Actors without a skeleton of their own fall back to one found among the child objects.
    if (!skeleton) skeleton = self.GetComponentInChildren<engine::SkeletonAnimation>(true);
    // The tap area covers the actor's figure, standing on its feet.
    auto* area = self.GetComponent<engine::BoxCollider2D>();
    // An existing collider is reused, so calling Init again does not add a second one.
    if (!area) area = self.AddComponent<engine::BoxCollider2D>();
    if (skeleton) {
        const engine::Rect bounds = skeleton->Bounds();
        area->size = {bounds.width, bounds.height};
        // Half the height moves the box up so that its lower edge lies at the object's origin: a
        // figure 3 high gets an offset of 1.5 and covers 0 to 3.
        area->offset = {0, bounds.height / 2};
    }
    // Called once size and offset are both written, and also when no skeleton was found.
    area->Changed();
    _actor.Reset(actor);
    _bubbleSpeaker.Reset(self.GetComponent<Root::BubbleSpeaker>());
    _pathWalker.Reset(self.GetComponent<Root::PathWalker>());
    _targets.clear();
    _associatedActors.clear();
    currentTargetIndex = 0;
}

// The order is the route, and the last entry is the stop that completes it.
void ClickableActor::SetTargets(std::vector<engine::Weak<Root::ROOT_PathTarget>> targets) { _targets = std::move(targets); }

void ClickableActor::SetAssociatedActors(std::vector<engine::Weak<Root::Actor>> actors) { _associatedActors = std::move(actors); }

void ClickableActor::SetWalkAnimationName(const std::string& animationName) { _walkAnimationName = animationName; }

// Undoes the override that OnReachTarget set on the station, so a station the actor has left no
// longer points to it. Does nothing when no station is occupied.
void ClickableActor::ReleaseStation() {
    if (Root::SelectableStation* station = currentlyOccupiedSelectableStation.Get()) station->ResetOverrideSceneObject();
    currentlyOccupiedSelectableStation.Reset();
}

// The speaker's current bubble is hidden first; the actor's own reference serves when the speaker
// has none. Both references are cleared afterwards, so a second call finds nothing to hide.
void ClickableActor::DropBubble() {
    Root::BubbleSpeaker* speaker = _bubbleSpeaker.Get();
    if (speaker && speaker->bubble.Get()) Root::BubbleSpeaker::HideBubble(speaker);
    else if (Root::Bubble* bubble = _bubble.Get()) bubble->Hide();
    if (speaker) speaker->bubble.Reset();
    _bubble.Reset();
}

// At most one arrival routine is kept running. Without the stop, an older one could finish its
// wait and send the actor on a second time.
void ClickableActor::StartReachRoutine(Root::ROOT_PathTarget* stop) {
    StopRoutine(_targetReachedRoutine);
    _targetReachedRoutine = StartRoutine(OnReachTarget(stop));
}

// Returns true when a walk was started, not when the stop was reached. An index outside the list
// or a stop that no longer exists is logged and gives false, with bubble and station left as they
// are.
bool ClickableActor::TryReachTarget() {
    Root::PathWalker* walker = _pathWalker.Get();
    Root::ROOT_PathTarget* stop = currentTargetIndex >= 0 && currentTargetIndex < static_cast<int>(_targets.size())
                                      ? _targets[static_cast<size_t>(currentTargetIndex)].Get()
                                      : nullptr;
    if (!walker || !stop) {
        Root::ROOT_DebugManager::LogWarning("Clickable actor " + GetGameObject().Name() + " has no stop " +
                                            std::to_string(currentTargetIndex) + " to walk to");
        return false;
    }
    DropBubble();
    ReleaseStation();
    // Set before WalkTo, so that a callback arriving during that call can clear it and is not
    // overwritten afterwards.
    walks = true;
    engine::Weak<Root::ROOT_PathTarget> reached(stop);
    engine::Weak<ClickableActor> self(this);
    walker->WalkTo(
        stop,
        [self, reached] {
            // If the stop vanished during the walk, the flag is cleared and no arrival routine
            // starts, so the actor does not go on by itself.
            ClickableActor* me = self.Get();
            if (!me) return;
            if (Root::ROOT_PathTarget* at = reached.Get()) me->StartReachRoutine(at);
            else me->walks = false;
        },
        [self] {
            if (ClickableActor* me = self.Get()) me->walks = false;
        },
        true, _walkAnimationName);
    return true;
}

void ClickableActor::OnClick() {
    // Once the last stop is reached, taps have no more effect. The walks flag is set for the way
    // to a stop but not for the way home, so a tap on the way home is accepted in either mode.
    if (_targetReached || (_ignoreClicksBetweenStops && walks)) return;
    ReleaseStation();
    // Ends the pending wait at the stop; otherwise it would call TryReachTarget while the actor is
    // walking home.
    StopRoutine(_targetReachedRoutine);
    _targetReachedRoutine = {};
    Root::PathWalker* walker = _pathWalker.Get();
    Root::ROOT_PathTarget* home = _homeTarget.Get();
    if (walker && home) {
        engine::Weak<Root::ROOT_PathTarget> reached(home);
        engine::Weak<ClickableActor> self(this);
        walker->WalkTo(
            home,
            [self, reached] {
                ClickableActor* me = self.Get();
                Root::ROOT_PathTarget* at = reached.Get();
                if (me && at) me->StartReachRoutine(at);
            },
            nullptr, false, "");
    }
    DropBubble();
    // Makes the arrival at home continue with the first stop. Tapped while waiting at the second
    // of three stops, the index goes from 2 back to 0.
    currentTargetIndex = 0;
}

// Handles three kinds of arrival: the last stop ends the route, a middle stop advances the index
// and shows a bubble, and home does neither. The latter two then share the wait and the walk
// onwards.
engine::Routine ClickableActor::OnReachTarget(Root::ROOT_PathTarget* target) {
    walks = false;
    engine::Weak<Root::ROOT_PathTarget> stop(target);
    if (Root::Actor* actor = _actor.Get(); actor && target) {
        std::string own = Root::Actor::IdleAnimationName, associated = Root::Actor::IdleAnimationName;
        // At an order target the actor and its companions play that place's animations; at other
        // places they all play the idle one.
        if (auto* orderTarget = dynamic_cast<TM_OrderTarget*>(target)) {
            own = orderTarget->consumeAnimation;
            associated = orderTarget->storyCustomerNotServedAnimation;
        }
        bool flip = false;
        const Root::Actor::SkeletonType skeleton = Root::Actor::DirectionToSkeletonType(static_cast<int>(target->workDirection), flip);
        actor->PlayAnimation(skeleton, own, true, flip, 1, false);
        for (const auto& other : _associatedActors)
            if (Root::Actor* a = other.Get()) a->PlayAnimation(associated, true);
    }
    // Compared by identity with the end of the list, not through the index, and tested before the
    // index is advanced.
    const bool last = target && !_targets.empty() && _targets.back().Get() == target;
    if (last) {
        _targetReached = true;
        if (Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>()) hub->OnClickableActorReachedTarget(this, target);
        co_return;
    }
    if (target) {
        if (auto* station = target->GetComponent<Root::SelectableStation>()) {
            station->SetOverrideSceneObject(&GetGameObject());
            currentlyOccupiedSelectableStation.Reset(station);
        }
        Root::BubbleSpeaker* speaker = _bubbleSpeaker.Get();
        if (target != _homeTarget.Get() && speaker) {
            // Advanced on arrival, so during the wait the index already names the next stop:
            // reaching the first of three turns 0 into 1. This happens even if there is no canvas
            // to show a bubble on.
            ++currentTargetIndex;
            Root::BubbleCanvas* canvas = Root::BubbleCanvas::Main();
            Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
            if (canvas) {
                const Root::BubbleContent mark = ui ? Root::BubbleContent(ui->exclamationMark()) : Root::BubbleContent();
                _bubble.Reset(canvas->ShowBubble(speaker, mark, Root::Bubble::BubbleType::Simple, Root::Bubble::TipType::Simple, false,
                                                 false, nullptr, {0, 0, 0}, true, false));
            }
        }
    }
    Root::ROOT_BalanceManager* balance = Root::Reach<Root::ROOT_BalanceManager>();
    co_await engine::WaitSeconds{balance ? balance->GetValueFloat("simpleServiceRenewDelay", 0) : 0};
    // Checked after the wait, since the timeline may have finished in the meantime.
    if (TimelineStillPlays()) TryReachTarget();
}

}  // namespace TimeManagement
