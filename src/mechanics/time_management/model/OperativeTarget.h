#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/TM_Mechanics.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_PathTarget.h"

namespace engine {
class SpriteRenderer;
}

namespace Root {
class Actor;
class PathWalker;
}  // namespace Root

namespace TimeManagement {

class Stageable;
class TM_OrderTarget;
class TM_ServicePoint;

// A second actor that animates along with the worker at a target.
struct OperativeHelper {
    std::string actorName;
    std::string interactionAnimation;
    std::string postInteractionAnimation;
};

// A place on the walking graph where a worker works: it answers the worker's arrival, runs
// the timed work, hands the result to the job component on its object (TM_Mechanics) and may
// queue a follow-up target, unlock a hidden target or disappear.
class OperativeTarget : public TM_PathTarget {
public:
    using InteractionType = TimeManagement::InteractionType;
    enum class PostInteractionTargetBehaviour { Always = 0, OnSuccess = 1, WhenIdle = 2 };
    // The work animation when none is configured.
    static inline const std::string kDefaultWorkAnimation = "work";

    // --- Scene fields ---
    TM_Operative::Role operativeRole = TM_Operative::Role::Main;
    std::vector<OperativeHelper> _mainOperativeHelpers;
    InteractionType interactionType = InteractionType::Default;  // set when an interaction starts
    // Activated unlockDelay seconds after each interaction.
    engine::Weak<Root::ROOT_PathTarget> targetToUnlock;
    float unlockDelay = 0;
    bool disappearAfterInteraction = false;
    // When queued, the whole target pulses instead of each active item on it.
    bool forcePulseOnClick = false;
    std::string interactionAnimation;  // "work" when empty
    engine::Weak<OperativeTarget> postInteractionTarget;
    PostInteractionTargetBehaviour postInteractionTargetBehaviour = PostInteractionTargetBehaviour::Always;
    bool ignoreLockForPostInteractionTarget = false;
    float customWorkTime = 0;  // above 0 it replaces the balance work time
    bool useStorySpeed = false;
    bool hideWhileWorking = false;
    std::vector<engine::Weak<engine::SpriteRenderer>> otherObjectsToHideWhileWorking;
    bool ignoreAmbientAfterInteraction = false;
    // Plays the work animation even when the job predicts failure.
    bool noAnimationDisabler = false;

    // --- Runtime ---
    engine::Weak<Stageable> _stageable;
    engine::Weak<TM_Operative> operative;  // the worker that last arrived
    engine::Weak<TM_Mechanics> currentMechanics;
    bool _actionStarted = false;

    bool IsWorking() const { return _working; }
    // The cleaner of the service point on this object while its order target waits to be
    // cleaned; otherwise operativeRole.
    TM_Operative::Role OperativeRole() const;

    // The path target's set-up, then the job component of this object (none allowed).
    void Start() override;
    // A worker arrived. A target that is working for another worker does not serve it: that
    // worker's visit ends at once, so it goes on with its queue.
    void Interact(Root::PathWalker* walker, std::function<void()> onFinish) override;
    // The timed work with the job component; calls onFinish at its end.
    virtual engine::Routine Interaction(TM_Operative* operative, std::function<void()> onFinish, TM_Mechanics* mechanics);
    // Queued by a worker: blinks, and a waiting customer here stops losing patience.
    virtual void OnTargetAdded();
    // Waits unlockDelay seconds, then activates targetToUnlock's object when it is inactive.
    virtual engine::Routine UnlockNextTarget();
    // Where the worker actually walks: this target.
    virtual OperativeTarget* GetTarget();

    // On the walker's actor: the skeleton of the work direction and the animation looped.
    void PlayInteractionAnimation(Root::PathWalker* walker, const std::string& animationName);
    // Queues the follow-up target first on the worker that last arrived: Always; OnSuccess
    // unless the interaction was a refusal; WhenIdle when that worker has nothing queued.
    void HandlePostInteractionTarget(InteractionType type, bool breakLock);
    // The first actor of the level with that name; none for an empty name.
    static Root::Actor* GetHelpingActor(const std::string& actorName);
    // The player tapped this target's bubble: the worker of its role (or of a custom item's
    // role) queues it; the main worker when that one is missing.
    void OnBubbleCicked();
    // The work time: customWorkTime above 0, else the balance "workTime" for this object.
    float WorkTime() const;

protected:
    // Kinds with a visit routine of their own mark the target working while it runs.
    void SetWorking(bool working) { _working = working; }

private:
    bool _working = false;
    bool stageableLookedUp_ = false;
    // The service point and order target beside this one, asked for by every hint walk:
    // looked up again only after the object's tree changed.
    void KnowNeighbours() const;
    mutable engine::Weak<TM_ServicePoint> point_;
    mutable engine::Weak<TM_OrderTarget> orderTarget_;
    mutable uint64_t neighboursStamp_ = 0;
    mutable bool neighboursKnown_ = false;
    engine::RoutineHandle interactionRoutine_;
};

}  // namespace TimeManagement
