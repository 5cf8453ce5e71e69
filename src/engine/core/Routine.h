#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Component;
class Scheduler;

// State of one started routine, shared by the scheduler, its owner and handles to it.
struct RoutineState {
    std::coroutine_handle<> handle;  // null once the frame is destroyed
    Component* owner = nullptr;
    std::shared_ptr<struct LifeToken> ownerLife;
    std::shared_ptr<RoutineState> parent;  // the routine awaiting this one, if any
    std::weak_ptr<RoutineState> child;     // the routine this one awaits, if any
    std::exception_ptr error;        // unhandled exception, passed to the awaiting parent
    Scheduler* scheduler = nullptr;
    uint64_t id = 0;
    bool running = false;   // its frame is on the call stack
    bool starting = false;  // in the first step of a child routine
    bool done = false;
    bool stopped = false;
    bool Finished() const { return done || stopped; }
};

// Handle to a started routine: stop it, or ask whether it is still going.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const {
        auto s = state_.lock();
        return s && !s->Finished();
    }
    explicit operator bool() const { return !state_.expired(); }
    std::shared_ptr<RoutineState> Lock() const { return state_.lock(); }
    std::weak_ptr<RoutineState> Take() { return std::move(state_); }

private:
    std::weak_ptr<RoutineState> state_;
};

// --- Waits -------------------------------------------------------------------------------
// g++ 12 destroys a phantom copy of an aggregate temporary used in a co_await operand, and
// a lambda's by-value captures count as one. So the waits below have constructors, and a
// condition may capture only by reference, `this` or trivial values (checked at compile time);
// hand anything else over as a std::function built beforehand.
template <class F>
inline constexpr bool kSafeCondition =
    std::is_trivially_destructible_v<std::decay_t<F>> || std::is_same_v<std::decay_t<F>, std::function<bool()>>;

struct NextFrame {};
struct EndOfFrame {};
struct WaitSeconds {  // game time: stops while the time scale is 0
    float seconds = 0;
};
struct WaitRealSeconds {  // real (unscaled) time
    float seconds = 0;
};
struct WaitUntil {
    template <class F>
    explicit WaitUntil(F&& c) : condition(std::forward<F>(c)) {
        static_assert(kSafeCondition<F>, "capture by reference or this (see the note above)");
    }
    std::function<bool()> condition;
};
struct WaitWhile {
    template <class F>
    explicit WaitWhile(F&& c) : condition(std::forward<F>(c)) {
        static_assert(kSafeCondition<F>, "capture by reference or this (see the note above)");
    }
    std::function<bool()> condition;
};
// Waits for a routine started elsewhere to end (or be stopped).
struct WaitRoutine {
    explicit WaitRoutine(RoutineHandle r) : routine(std::move(r)) {}
    RoutineHandle routine;
};


// The return type of a frame-stepped routine:
//   Routine Blink() { while (true) { Toggle(); co_await WaitSeconds{0.5f}; } }
// Start it through Component::StartRoutine (or await it from another routine); it runs at
// once up to its first wait.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
        static promise_type& FromHandle(std::coroutine_handle<> h) {
            return std::coroutine_handle<promise_type>::from_address(h.address()).promise();
        }
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { state->error = std::current_exception(); }

        // Every wait goes through the scheduler of the routine's owner.
        struct WaitAwaiter;
        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(EndOfFrame);
        WaitAwaiter await_transform(WaitSeconds w);
        WaitAwaiter await_transform(WaitRealSeconds w);
        WaitAwaiter await_transform(WaitUntil w);
        WaitAwaiter await_transform(WaitWhile w);
        WaitAwaiter await_transform(WaitRoutine w);
        WaitAwaiter await_transform(AsyncOperationPtr op);
        template <class T>
            requires std::is_base_of_v<AsyncOperation, T>
        WaitAwaiter await_transform(const std::shared_ptr<T>& op);
        struct ChildAwaiter;
        ChildAwaiter await_transform(Routine&& child);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    // Gives the frame to the scheduler.
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

// What a routine waits for. Kept in the scheduler's lists.
struct WaitEntry {
    enum class Kind : uint8_t { NextFrame, EndOfFrame, GameTime, RealTime, Until, While, Routine, Operation };
    Kind kind = Kind::NextFrame;
    double until = 0;  // GameTime / RealTime deadline
    std::function<bool()> condition;
    std::weak_ptr<RoutineState> routine;
    AsyncOperationPtr operation;
};

struct Routine::promise_type::WaitAwaiter {
    RoutineState* state;
    WaitEntry entry;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() const noexcept {}
};

// Awaiting a routine starts it at once with the same owner and waits for its end; its
// exception, if any, comes out of the co_await.
struct Routine::promise_type::ChildAwaiter {
    RoutineState* parent;
    std::coroutine_handle<promise_type> child;
    std::shared_ptr<RoutineState> childState;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(std::coroutine_handle<>);
    void await_resume();
};

template <class T>
    requires std::is_base_of_v<AsyncOperation, T>
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(const std::shared_ptr<T>& op) {
    return await_transform(std::static_pointer_cast<AsyncOperation>(op));
}

}  // namespace engine
