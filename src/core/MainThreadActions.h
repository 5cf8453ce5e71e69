#pragma once
#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/Component.h"

namespace Root {

// Runs actions queued from any thread on the main thread, all of them each frame, in order.
class MainThreadActions : public engine::Component {
public:
    void EnqueueMainThreadAction(std::function<void()> actionToCallOnMainThread);
    void Update() override;

private:
    std::mutex lock_;
    std::deque<std::function<void()>> mainThreadActions_;
    std::function<void()> actionToExeculte_;
};

}  // namespace Root
