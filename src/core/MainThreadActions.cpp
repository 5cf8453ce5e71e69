/*
 * Queues actions under a mutex and runs them in Update, oldest first, one at a time.
 */
#include "core/MainThreadActions.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace Root {

void MainThreadActions::EnqueueMainThreadAction(std::function<void()> actionToCallOnMainThread) {
    std::lock_guard<std::mutex> guard(lock_);
    mainThreadActions_.push_back(std::move(actionToCallOnMainThread));
}

void MainThreadActions::Update() {
    while (true) {
        {
            // The lock covers only the taking of the action, not its run: an action may enqueue
            // another without deadlock, and this same loop then runs it.
            std::lock_guard<std::mutex> guard(lock_);
            if (mainThreadActions_.empty()) return;
            actionToExeculte_ = std::move(mainThreadActions_.front());
            mainThreadActions_.pop_front();
        }
        // A failing action is reported and ends this frame's drain; the rest run next frame.
        try {
            // An empty function is skipped; calling it would throw and end the drain.
            if (actionToExeculte_) actionToExeculte_();
        } catch (const std::exception& e) {
            actionToExeculte_ = nullptr;
            engine::Log::Error(std::string("Main-thread action failed: ") + e.what());
            return;
        } catch (...) {
            actionToExeculte_ = nullptr;
            engine::Log::Error("Main-thread action failed");
            return;
        }
        // Dropping the action now frees what it captured instead of keeping it until the next one.
        actionToExeculte_ = nullptr;
    }
}

}  // namespace Root
