#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "story/Node.h"

namespace engine {
class Transform;
}

namespace Root {

class Actor;

// Moves its object to a point: in two axis-aligned legs (an L) or in a straight line, at
// story or gameplay speed, turning the actor to the direction of travel and carrying the
// attached objects along. Owners step it from their per-frame updates.
class ROOT_Movement : public engine::Component {
public:
    // A step north also raises depth by as much as height; a step south lowers it.
    static constexpr engine::Vec3 UP_FORWARD{0, 1, 1};
    static constexpr engine::Vec3 DOWN_BACK{0, -1, -1};
    static constexpr float _displacementTolerance = 0.05f;

    float animationToMovementRatio = 1;
    float gameplaySpeed = 2;
    float storySpeed = 2;
    std::vector<engine::Weak<engine::Transform>> attachedTransforms;
    engine::Weak<ROOT_Movement> masterMovement;

    void Start() override;

    // Starts a move along guide direction `direction`; drc walks it straight. A final move
    // stops exactly on the target; any other keeps IsMoving for the owner's next GoTo.
    void GoTo(engine::Vec3 target, Node::Dir direction, std::function<void()> callback, bool drc, bool useStorySpeed,
              bool isFinalTarget, const std::string& animationName);
    // A final, axis-aligned move whose first leg runs along the larger difference.
    void GoTo(engine::Vec3 target, std::function<void()> callback, bool useStorySpeed, const std::string& animationName);
    Node::Dir GetDir(engine::Vec3 target) const;
    // Stops without calling back.
    void Stop();
    void Skip() { FinishMovement(); }
    // One step; only the first call of a frame acts.
    void OnUpdate();
    // The slave stops following its master.
    static void Detach(ROOT_Movement* slave);

    bool IsMoving = false;
    Node::Dir Dir() const { return _dir; }
    bool Direct() const { return _direct; }
    float CurrentSpeed() const { return _currentSpeed; }
    const std::string& AnimationName() const { return _animationName; }
    engine::Vec3 Target() const { return _target; }

protected:
    // Gameplay speed plus the balance value "gameplaySpeed" for this object.
    virtual void GoToNotUseStorySpeed();

private:
    void FinishMovement();
    void PlayWalkAnimation();
    void MoveAttached(engine::Vec3 delta);

    Node::Dir _dir = Node::Dir::S, _previousDir = Node::Dir::S;
    bool _direct = false;
    engine::Vec3 _target{}, _previousTarget{};
    engine::Weak<Actor> _actor;
    bool _flipSkeleton = false;
    bool _useStorySpeed = false, _isFinalTarget = false, _isFirstMovement = true;
    std::function<void()> _callback;
    float _currentSpeed = 0;
    int64_t _currentFrameCount = -1;
    std::string _animationName;
};

}  // namespace Root
