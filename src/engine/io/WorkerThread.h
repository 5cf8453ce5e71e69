#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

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

}  // namespace engine
