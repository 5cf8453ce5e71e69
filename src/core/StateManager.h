#pragma once
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/State.h"
#include "core/StateData.h"
#include "core/TransitionInformation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Root {

// A stack of states, each a component on this manager's object. Acts only when called;
// starting a state's Init runs it at once up to its first wait.
class StateManager : public engine::Component {
public:
    bool DuringTransition = false;
    bool DuringSetOrPush = false;

    // An empty stack and a new notepad; earlier states are dropped without clearing them.
    void Init();
    bool Initialized() const { return statesStack_.has_value(); }
    Root::TransitionInformation* TransitionInformation() const { return transitionInformation_.get(); }

    // Makes a new T the only state.
    template <class T>
    T* Set(bool withRun = false) {
        static_assert(std::is_base_of_v<State, T>);
        if (!Ready("Set")) return nullptr;
        DuringSetOrPush = true;
        RemoveAll();
        return static_cast<T*>(Place(gameObject()->AddComponent<T>(), withRun));
    }
    template <class T>
    T* Set(const T*, bool withRun) { return Set<T>(withRun); }

    // Puts a new T on top, pausing the current top.
    template <class T>
    T* Push(bool withRun = false) {
        static_assert(std::is_base_of_v<State, T>);
        if (!Ready("Push")) return nullptr;
        DuringSetOrPush = true;
        if (State* top = Peek()) top->Pause();
        return static_cast<T*>(Place(gameObject()->AddComponent<T>(), withRun));
    }
    template <class T>
    T* Push(const T*, bool withRun) { return Push<T>(withRun); }

    // Replaces the top state; ignored on an empty stack and while a transition is chosen.
    template <class T>
    void Replace(bool withRun = false) {
        if (!Ready("Replace") || statesStack_->empty() || DuringTransition) return;
        RemoveTop();
        Push<T>(withRun);
    }

    // Pops the top state and pushes a new T; ignored without a source.
    template <class T>
    void ResetState(const State* stateTypeSource, bool withRun = false) {
        if (!stateTypeSource || !Ready("ResetState")) return;
        Pop();
        Push<T>(withRun);
    }

    void Pop();
    void Clear();
    void OnTransition();
    void Run();
    void Pause();
    void Resume();
    State* Peek() const;
    bool IsPaused() const;
    size_t Count() const { return statesStack_ ? statesStack_->size() : 0; }

    void Update() override;

private:
    bool Ready(const char* operation) const;
    State* Place(State* state, bool withRun);
    void RemoveTop();
    void RemoveAll();
    void RemoveState(StateData& data);
    engine::Routine StateInit(State* newState, bool withRun);

    std::optional<std::vector<StateData>> statesStack_;
    std::unique_ptr<Root::TransitionInformation> transitionInformation_;
};

}  // namespace Root
