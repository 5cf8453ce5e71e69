#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace Root {
class Actor;
class PathWalker;
class ROOT_PathTarget;
}  // namespace Root

namespace TimeManagement {

// A script-driven character that walks from stop to stop until the player taps it home.
class ClickableActor : public engine::Component {
public:
    std::vector<engine::Weak<Root::ROOT_PathTarget>> _targets;
    std::vector<engine::Weak<Root::Actor>> _associatedActors;
    std::string _walkAnimationName;
    int currentTargetIndex = 0;

    Root::ROOT_PathTarget* HomeTarget() const { return _homeTarget.Get(); }
    bool Walks() const { return walks_; }
    // Adds a tap area sized to the actor's skeleton and keeps the home target; the stops
    // and associated actors start empty.
    void Init(Root::ROOT_PathTarget* homeTarget, bool ignoreClicksBetweenStops);
    // Walks (at story speed) to the current stop with _walkAnimationName; false, after a log
    // line, when there is no such stop or no walker.
    bool TryReachTarget();

private:
    engine::Weak<Root::PathWalker> _pathWalker;
    engine::Weak<Root::ROOT_PathTarget> _homeTarget;
    bool _ignoreClicksBetweenStops = false;
    bool walks_ = false;
};

}  // namespace TimeManagement
