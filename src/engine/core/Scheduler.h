#pragma once
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Time;
class Component;

// Runs frame-stepped routines. Owns every started routine's frame.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(Component* owner);

    // Resumes routines whose next-frame, time, condition or operation wait is over.
    void RunFrameWaits();
    // Resumes routines waiting for the end of the frame.
    void RunEndOfFrame();
    size_t WaitingCount() const { return frameWaits_.size() + endOfFrame_.size(); }

    // Used by the awaiters.
    void Enqueue(RoutineState* state, WaitEntry&& entry);
    std::shared_ptr<RoutineState> StartChild(RoutineState* parent, std::coroutine_handle<Routine::promise_type> child);
    void OnFinished(RoutineState* state);
    const Time& GetTime() const { return time_; }

private:
    struct Waiting {
        std::shared_ptr<RoutineState> state;
        WaitEntry entry;
    };
    void Kill(RoutineState& state);
    static void DestroyFrame(RoutineState& state);
    void Track(Component& owner, const std::shared_ptr<RoutineState>& state);
    void Resume(RoutineState& state);
    void Reap();
    bool Ready(const Waiting& w) const;

    const Time& time_;
    std::vector<Waiting> frameWaits_, endOfFrame_, scratch_;
    std::vector<std::shared_ptr<RoutineState>> finished_;  // frames to destroy at the next reap
    std::vector<std::shared_ptr<RoutineState>> stoppedRunning_;  // stopped while on the stack
    uint64_t nextId_ = 1;
    int depth_ = 0;  // nesting of resumes in progress
};

}  // namespace engine
