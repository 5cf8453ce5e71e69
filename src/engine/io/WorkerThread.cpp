/*
 * Runs posted work one piece at a time, in posting order, on a single SDL thread that sleeps while
 * the queue is empty.
 */
#include "engine/io/WorkerThread.h"

#include <SDL.h>

namespace engine {

WorkerThread::WorkerThread(const char* name, Priority priority)
    : priority_(priority), thread_(SDL_CreateThread(&WorkerThread::Run, name, this)) {}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    // Loop uses this object's members, so destruction waits for the piece in hand.
    if (thread_) SDL_WaitThread(thread_, nullptr);
}

bool WorkerThread::Post(std::function<void()> work) {
    if (!thread_) return false;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
    return true;
}

int WorkerThread::Run(void* self) {
    static_cast<WorkerThread*>(self)->Loop();
    return 0;
}

void WorkerThread::Loop() {
    if (priority_ == Priority::Low) SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        // Tested before the queue, so pieces still waiting at shutdown are dropped unrun.
        if (stop_) return;
        auto work = std::move(queue_.front());
        queue_.pop_front();
        // Unlocked so that Post need not wait for a running piece, and work may itself call Post.
        lock.unlock();
        work();
        work = nullptr;  // what it holds goes before the next piece, outside the lock
        lock.lock();
    }
}

}  // namespace engine
