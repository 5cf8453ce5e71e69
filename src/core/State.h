#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace Root {

class StateManager;

// Base of every state of a StateManager: a screen of the app or a phase of a level.
class State : public engine::Component {
public:
    bool IsPaused = false;
    engine::Weak<StateManager> stateManager;

    // The base Init and Run wait one frame.
    virtual engine::Routine Init();
    virtual void Clear() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnUpdate() {}
    virtual engine::Routine Run();
    // Chooses the next state.
    virtual void OnTransition() {}

    void Pause() {
        IsPaused = true;
        OnPause();
    }
    void Resume() {
        OnResume();
        IsPaused = false;
    }
    void Connect(StateManager* manager);
};

}  // namespace Root
