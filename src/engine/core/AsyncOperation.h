#pragma once
#include <atomic>
#include <memory>

namespace engine {

// Work that finishes on a later frame (scene loads, file and web requests, bundle loads).
// Routines wait for one with `co_await op;`; anything else polls IsDone() once per frame.
// Done and progress may be set from a worker thread. An operation that must finish on the
// main thread (a bundle open) does so in its IsDone().
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool IsDone() const { return done_.load(std::memory_order_acquire); }
    float Progress() const { return progress_.load(std::memory_order_acquire); }

protected:
    void SetProgress(float p) { progress_.store(p, std::memory_order_release); }
    void Finish() {
        progress_.store(1.0f, std::memory_order_release);
        done_.store(true, std::memory_order_release);
    }

private:
    std::atomic<bool> done_{false};
    std::atomic<float> progress_{0.0f};
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
