#pragma once
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "story/PathWalker.h"

namespace TimeManagement {

class ActionOperativeTarget;

// A clickable extra worker sent to a customer to do one thing there.
class ActionOperative : public Root::PathWalker {
public:
    enum class State { Idle = 0, Waiting = 1, Moving = 2, Working = 3, PostWork = 4, OnCooldown = 5 };

    TM_Operative::Role role = TM_Operative::Role::Main;
    State _currentState = State::Idle;
    engine::Weak<ActionOperativeTarget> _operativesHomeTarget;

    float _idleMinTreshold = 5;
    float _idleMaxTreshold = 10;

    State CurrentState() const { return _currentState; }

    // Keeps the home place, reads the idle thresholds, then goes idle.
    void Init(ActionOperativeTarget* homeTarget);
    // Plays the home place's ambient animation; the state becomes Idle.
    void Idle() override;
    // Walks back to its home place (Moving, then Idle on arrival), or goes idle at once when
    // it stands there; a failed walk goes idle where it is.
    void ResetToIdle();
};

}  // namespace TimeManagement
