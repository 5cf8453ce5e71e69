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

    State CurrentState() const { return _currentState; }

    void Init(ActionOperativeTarget* /*homeTarget*/) {}  // TODO(model0)
    void Idle() override {}  // TODO(model0)
    // Walks back to its home place, or goes idle at once when it cannot.
    void ResetToIdle() {}  // TODO(model0)
};

}  // namespace TimeManagement
