#pragma once
#include <functional>
#include <utility>

namespace Root {

// A popup answer that runs at most once: it is taken before it runs, so a second press runs
// nothing and the action may store a new answer (open the popup again) while it runs.
inline void RunOnce(std::function<void()>& stored) {
    if (!stored) return;
    std::function<void()> action = std::move(stored);
    stored = nullptr;
    action();
}

}  // namespace Root
