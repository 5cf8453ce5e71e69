/*
 * Moves an object to one target at a time. GoTo stores the target, direction, speed and callback
 * and starts the walk animation; OnUpdate then takes one step per frame until FinishMovement ends
 * the leg and calls back. On a leg that is not final the object stays in motion, and the callback
 * is expected to start the next one. Steps normally run along one axis, or straight at the target
 * when the leg is direct, and are passed on to the attached transforms.
 */
#include "story/ROOT_Movement.h"

#include <algorithm>
#include <cmath>

#include "content/TimelineSheet.h"
#include "core/FUNCTIONS.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "framework/ROOT_BalanceManager.h"
#include "story/Actor.h"

namespace Root {

namespace {

engine::Vec3 LegVector(Node::Dir d) {
    switch (d) {
        case Node::Dir::N: return ROOT_Movement::UP_FORWARD;
        case Node::Dir::S: return ROOT_Movement::DOWN_BACK;
        case Node::Dir::E: return {1, 0, 0};
        case Node::Dir::W: return {-1, 0, 0};
    }
    // Reached only by a value outside the four directions, which then gives no motion.
    return {};
}

// Leaves z out, so depth does not affect when a leg ends.
float PlanarDistance(engine::Vec3 a, engine::Vec3 b) { return (a.xy() - b.xy()).Length(); }

}  // namespace

void ROOT_Movement::Start() { _actor.Reset(GetComponent<Actor>()); }

void ROOT_Movement::Detach(ROOT_Movement* slave) {
    if (!slave) return;
    ROOT_Movement* master = slave->masterMovement.Get();
    if (!master) return;
    engine::Transform* own = &slave->GetTransform();
    auto& list = master->attachedTransforms;
    // Own is not null, so entries whose transform is gone stay in the list; MoveAttached skips
    // them.
    list.erase(std::remove_if(list.begin(), list.end(), [own](const engine::Weak<engine::Transform>& t) { return t.Get() == own; }),
               list.end());
    slave->masterMovement.Reset();
}

// The longer axis decides and a tie goes to the vertical: an offset of (3, -2) gives E, (2, 2)
// gives N, and no offset at all gives S.
Node::Dir ROOT_Movement::GetDir(engine::Vec3 target) const {
    const engine::Vec3 delta = target - GetTransform().Position();
    if (std::fabs(delta.x) > std::fabs(delta.y)) return delta.x > 0 ? Node::Dir::E : Node::Dir::W;
    return delta.y > 0 ? Node::Dir::N : Node::Dir::S;
}

void ROOT_Movement::GoTo(engine::Vec3 target, std::function<void()> callback, bool useStorySpeed,
                         const std::string& animationName) {
    // A single free move: not direct, and final, so it ends exactly on the target.
    GoTo(target, GetDir(target), std::move(callback), false, useStorySpeed, true, animationName);
}

void ROOT_Movement::GoTo(engine::Vec3 target, Node::Dir direction, std::function<void()> callback, bool drc,
                         bool useStorySpeed, bool isFinalTarget, const std::string& animationName) {
    // An object that starts a move of its own stops following its master.
    Detach(this);
    if (!_actor) _actor.Reset(GetComponent<Actor>());
    // The point where this leg begins, used to make the corner exact. After the first leg that is
    // the old target, not the position, because a leg that is not final ends slightly off its
    // node.
    _previousTarget = _isFirstMovement ? GetTransform().Position() : _target;
    _isFirstMovement = false;
    _target = target;
    _previousDir = _dir;
    _dir = direction;
    IsMoving = true;
    _direct = drc;
    _callback = std::move(callback);
    _animationName = animationName;
    _useStorySpeed = useStorySpeed;
    _isFinalTarget = isFinalTarget;
    if (_useStorySpeed) {
        const FUNCTIONS::ParamTable params = FUNCTIONS::GetTimelineParams(_animationName, "animation");
        float speed = storySpeed;
        // An unreadable speed keeps the story speed.
        if (auto it = params.find("spd"); it == params.end() || !TimelineSheet::TryParseNumber(it->second, speed))
            speed = storySpeed;
        _currentSpeed = speed;
    } else {
        GoToNotUseStorySpeed();
    }
    PlayWalkAnimation();
}

void ROOT_Movement::GoToNotUseStorySpeed() {
    // The balance value is added to the base speed, not multiplied; without a manager the base
    // speed stands alone.
    _currentSpeed = gameplaySpeed;
    if (ROOT_BalanceManager* balance = [] {
            return Reach<ROOT_BalanceManager>();
        }())
        _currentSpeed += balance->GetValueForObject("gameplaySpeed", GetGameObject());
}

void ROOT_Movement::PlayWalkAnimation() {
    Actor* actor = _actor.Get();
    if (!actor) return;
    // West is east mirrored.
    const Actor::SkeletonType type = Actor::DirectionToSkeletonType(static_cast<int>(_dir), _flipSkeleton);
    // Speed 3 with ratio 1.5 plays the animation at 2. A ratio of 0 counts as 1, which avoids
    // dividing by zero.
    const float ratio = animationToMovementRatio != 0 ? animationToMovementRatio : 1;
    actor->PlayAnimation(type, _animationName, true, _flipSkeleton, _currentSpeed / ratio, false);
}

void ROOT_Movement::Stop() {
    IsMoving = false;
    // The object may stand short of its target, so the next GoTo must start from the real
    // position. The pending callback is not called.
    _isFirstMovement = true;
}

void ROOT_Movement::MoveAttached(engine::Vec3 delta) {
    if (delta == engine::Vec3{}) return;
    for (const auto& attached : attachedTransforms)
        if (engine::Transform* t = attached.Get()) t->Translate(delta);
}

void ROOT_Movement::OnUpdate() {
    const int64_t frame = static_cast<int64_t>(GetWorld().GetTime().FrameCount());
    // At most one step per frame, however often this is called.
    if (_currentFrameCount == frame || !IsMoving) return;
    _currentFrameCount = frame;
    engine::Transform& transform = GetTransform();
    const engine::Vec3 p0 = transform.Position();

    if (_dir != _previousDir) {
        // A new leg: snap the crossing axis so that corners are exact.
        const engine::Vec3 corner = _direct ? _target : _previousTarget;
        engine::Vec3 p = p0;
        const bool wasVertical = Node::IsVertical(_previousDir), isVertical = Node::IsVertical(_dir);
        if (!wasVertical && isVertical) p.x = corner.x;
        if (wasVertical && !isVertical) {
            p.y = corner.y;
            p.z = corner.z;
        }
        if (!(p == p0)) transform.SetPosition(p);
        PlayWalkAnimation();
        _previousDir = _dir;
        MoveAttached(p - p0);
    }

    const engine::Vec3 p = transform.Position();
    const float dist = PlanarDistance(p, _target);
    const float step = GetWorld().GetTime().DeltaTime() * _currentSpeed;

    if (_direct) {
        if (dist < step) {
            FinishMovement();
            return;
        }
        // Goes straight at the target: with a step of 2 and 10 left, a fifth of the way. The
        // length test avoids dividing by zero when the object is on the target and the step is 0.
        const engine::Vec3 towards = _target - p;
        const float length = towards.Length();
        const engine::Vec3 delta = length > 0 ? towards * (step / length) : engine::Vec3{};
        transform.SetPosition(p + delta);
        MoveAttached(delta);
        return;
    }

    const float dx = std::fabs(_target.x - p.x), dy = std::fabs(_target.y - p.y);
    // True when the distance left is about one step, in which case the leg is ended rather than
    // turned.
    const bool near = std::fabs(dist - step) <= _displacementTolerance;
    if (Node::IsVertical(_dir)) {
        // This step would pass the target's height. With dy 0.05, dx 2 and step 0.1 the object is
        // set on that height and turns sideways for the rest; with dx 0 the leg is over.
        if (step > dy) {
            if (step < dx && !near) {
                _dir = p.x > _target.x ? Node::Dir::W : Node::Dir::E;
                // Also makes the corner snap on the next update use the target; the leg's start
                // would throw the object back.
                _direct = true;
                transform.SetPosition({p.x, _target.y, p.z});
                MoveAttached(transform.Position() - p0);
            } else {
                FinishMovement();
            }
            return;
        }
    } else if (step > dx) {
        // The same turn with the axes swapped: x is reached first, and the rest is covered
        // vertically.
        if (step < dy && !near) {
            _dir = p.y > _target.y ? Node::Dir::S : Node::Dir::N;
            _direct = true;
            transform.SetPosition({_target.x, p.y, p.z});
            MoveAttached(transform.Position() - p0);
        } else {
            FinishMovement();
        }
        return;
    }
    const engine::Vec3 delta = LegVector(_dir) * step;
    transform.SetPosition(p + delta);
    MoveAttached(delta);
}

void ROOT_Movement::FinishMovement() {
    if (_isFinalTarget) {
        // Done before the callback, which may start a new move; clearing the flag afterwards would
        // stop that move.
        IsMoving = false;
        _isFirstMovement = true;
        GetTransform().SetPosition(_target);
    }
    _direct = false;
    // Taken out first: the callback usually starts the next move.
    if (auto callback = std::move(_callback)) {
        // A moved-from function has no defined content, so it is emptied by hand, and before the
        // call, or the callback of the next move would be lost.
        _callback = nullptr;
        callback();
    }
}

}  // namespace Root
