#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>

struct SDL_Thread;

namespace engine {

// A thread of its own that does the work handed to it, one piece at a time in the order
// given (an SDL thread, so SDL frees what it keeps per thread, such as an error, when it
// ends). Work of low priority gives way to the frame whenever both want the core: on a
// machine with one core a frame must not wait for a decode. The destructor lets the piece in
// hand finish and drops the rest, so what is handed here must be work whose owner can still
// do it itself or go without it.
class WorkerThread {
public:
    enum class Priority { Normal, Low };
    WorkerThread(const char* name, Priority priority);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // False when there is no thread to do it (none could be made): the work is not kept.
    bool Post(std::function<void()> work);

private:
    static int Run(void* self);
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stop_ = false;
    const Priority priority_;
    SDL_Thread* thread_ = nullptr;  // last: started once every other member exists
};

// Work handed to a worker that its owner may still do itself: whoever claims it first does
// it, so the owner never waits behind the queue (or a starved low-priority thread) for work
// the worker has not begun. Shared by the two (a shared_ptr each holds).
template <class Result>
class ClaimableWork {
public:
    // The worker's side: does the work unless the owner has claimed it.
    template <class Make>
    void RunIfUnclaimed(Make&& make) {
        if (!claimed_.exchange(true)) done_.set_value(make());
    }
    // The owner's side: the result, made now by `make` when the worker has not begun, else
    // waited for.
    template <class Make>
    Result Take(Make&& make) {
        return claimed_.exchange(true) ? result_.get() : make();
    }
    // The owner gives it up: what the worker made (waited for) when it had begun, else nothing.
    std::optional<Result> Abandon() {
        if (!claimed_.exchange(true)) return std::nullopt;
        return result_.get();
    }

private:
    std::atomic<bool> claimed_{false};
    std::promise<Result> done_;
    std::future<Result> result_ = done_.get_future();
};

}  // namespace engine
