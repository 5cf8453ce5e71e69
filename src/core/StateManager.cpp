/*
 * Keeps a stack of states whose back entry is the active one: updates, pauses, resumes and
 * transitions reach only that entry. Init must come first, since it creates the stack and the
 * notes StateInit clears. New states enter through Place, which starts StateInit on the manager;
 * that routine waits for the state's own Init, then may start its Run. Removal ends in
 * RemoveState.
 */
#include "core/StateManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Root {

void StateManager::Init() {
    statesStack_.emplace();
    transitionInformation_ = std::make_unique<Root::TransitionInformation>();
}

bool StateManager::Ready(const char* operation) const {
    if (statesStack_) return true;
    engine::Log::Error(std::string("StateManager.") + operation + " called before Init on " + gameObject()->Name());
    return false;
}

// The entry is pushed first because StateInit may finish without waiting and look it up to store
// its Run handle.
State* StateManager::Place(State* state, bool withRun) {
    statesStack_->push_back(StateData{engine::Weak<State>(state), {}});
    state->Connect(this);
    StartRoutine(StateInit(state, withRun));
    return state;
}

engine::Routine StateManager::StateInit(State* newState, bool withRun) {
    // Held weakly, since a Pop or Set during the waits can destroy the state.
    engine::Weak<State> state(newState);
    // Init belongs to the state, so a state removed while it initialises stops initialising.
    engine::RoutineHandle init = newState->StartRoutine(newState->Init());
    // Polled, not awaited through a temporary: GCC 12 can destroy co_await temporaries twice.
    while (init.IsRunning()) co_await engine::NextFrame{};
    State* s = state.Get();
    if (!s) co_return;
    transitionInformation_->Clear(false);
    // Searched again by state, as the stack may have changed during the waits.
    if (withRun)
        for (auto& data : *statesStack_)
            if (data.state == s) data.run = s->StartRoutine(s->Run());
    DuringSetOrPush = false;
}

void StateManager::RemoveState(StateData& data) {
    State* state = data.state.Get();
    if (!state) return;
    // Run stops before Clear, so it cannot resume on a cleared state.
    if (data.run.IsRunning()) state->StopRoutine(data.run);
    data.run = {};
    state->Clear();
    GetWorld().Destroy(state);
}

void StateManager::RemoveTop() {
    // Copied and popped first, so the state's Clear already sees the stack without it.
    StateData top = statesStack_->back();
    statesStack_->pop_back();
    RemoveState(top);
}

void StateManager::RemoveAll() {
    while (!statesStack_->empty()) RemoveTop();
}

// With A below B, Pop removes B and resumes A.
void StateManager::Pop() {
    if (!Ready("Pop") || statesStack_->empty()) return;
    RemoveTop();
    if (State* top = Peek()) top->Resume();
}

void StateManager::Clear() {
    if (!Ready("Clear")) return;
    RemoveAll();
}

void StateManager::OnTransition() {
    if (!Ready("OnTransition") || DuringTransition) return;
    // Reset even when the state throws, or every later transition would be dropped.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{DuringTransition};
    DuringTransition = true;
    if (State* top = Peek()) top->OnTransition();
}

void StateManager::Run() {
    if (!Ready("Run") || statesStack_->empty()) return;
    StateData& top = statesStack_->back();
    if (State* state = top.state.Get()) top.run = state->StartRoutine(state->Run());
}

void StateManager::Pause() {
    if (!Ready("Pause")) return;
    if (State* top = Peek()) top->Pause();
}

void StateManager::Resume() {
    if (!Ready("Resume")) return;
    if (State* top = Peek()) top->Resume();
}

// Null before Init too, without logging, so Update can run that early.
State* StateManager::Peek() const {
    if (!statesStack_ || statesStack_->empty()) return nullptr;
    return statesStack_->back().state.Get();
}

bool StateManager::IsPaused() const {
    State* top = Peek();
    return top && top->IsPaused;
}

void StateManager::Update() {
    if (State* top = Peek()) top->OnUpdate();
}

}  // namespace Root
