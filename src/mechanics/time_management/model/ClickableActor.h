#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace Root {
class Actor;
class Bubble;
class BubbleSpeaker;
class PathWalker;
class ROOT_PathTarget;
class SelectableStation;
}  // namespace Root

namespace TimeManagement {

// A script-driven character that walks from stop to stop until the player taps it home.
class ClickableActor : public engine::Component {
public:
    std::vector<engine::Weak<Root::ROOT_PathTarget>> _targets;
    std::vector<engine::Weak<Root::Actor>> _associatedActors;
    std::string _walkAnimationName;
    int currentTargetIndex = 0;
    // The last stop was reached: taps are ignored from then on.
    bool _targetReached = false;
    bool walks = false;
    engine::Weak<Root::SelectableStation> currentlyOccupiedSelectableStation;

    Root::ROOT_PathTarget* HomeTarget() const { return _homeTarget.Get(); }
    bool Walks() const { return walks; }
    bool IgnoreClicksBetweenStops() const { return _ignoreClicksBetweenStops; }
    Root::Bubble* CurrentBubble() const { return _bubble.Get(); }

    // Adds a tap area sized to the actor's skeleton and keeps the home target; the stops
    // and associated actors start empty.
    void Init(Root::ROOT_PathTarget* homeTarget, bool ignoreClicksBetweenStops);
    void SetTargets(std::vector<engine::Weak<Root::ROOT_PathTarget>> targets);
    void SetAssociatedActors(std::vector<engine::Weak<Root::Actor>> actors);
    void SetWalkAnimationName(const std::string& animationName);
    // Walks (at story speed) to the current stop with _walkAnimationName; false, after a log
    // line, when there is no such stop or no walker.
    bool TryReachTarget();
    // The player's tap: walks home unless the last stop was reached or it ignores taps
    // between stops while walking.
    void OnClick();
    // Plays the stop's animations; at the last stop reports the arrival and stays; at any
    // other stop shows its exclamation bubble, waits, then walks on while the script runs.
    engine::Routine OnReachTarget(Root::ROOT_PathTarget* target);

private:
    void ReleaseStation();
    void DropBubble();
    void StartReachRoutine(Root::ROOT_PathTarget* stop);

    engine::Weak<Root::PathWalker> _pathWalker;
    engine::Weak<Root::ROOT_PathTarget> _homeTarget;
    engine::Weak<Root::BubbleSpeaker> _bubbleSpeaker;
    engine::Weak<Root::Bubble> _bubble;
    engine::Weak<Root::Actor> _actor;
    engine::RoutineHandle _targetReachedRoutine;
    bool _ignoreClicksBetweenStops = false;
};

}  // namespace TimeManagement
