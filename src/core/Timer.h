#pragma once
#include <functional>
#include <vector>

#include "engine/core/Event.h"

namespace Root {

using TimerExpiredAction = std::function<void()>;

// A countdown its owner advances. Every update at or past the alert time runs the actions.
class Timer {
public:
    float timer = 0;
    float alertTime = 0;
    engine::Event<> onTimerExpired;
    std::vector<engine::Subscription> delegates;

    Timer(float alertTime, TimerExpiredAction action) : alertTime(alertTime) { AddAction(std::move(action)); }

    void AddAction(TimerExpiredAction action) {
        if (!action) return;
        delegates.push_back(onTimerExpired.Add(std::move(action)));
    }
    bool UpdateTimer(float delta) {
        timer += delta;
        if (!TimerExpired()) return false;
        onTimerExpired.Raise();
        return true;
    }
    void ResetTime(float time) { timer = time; }
    bool TimerExpired() const { return timer >= alertTime; }
    // Unhooks every action; the owner calls it before dropping the timer.
    void OnDestroy() {
        for (const engine::Subscription& s : delegates) onTimerExpired.Remove(s);
    }
};

}  // namespace Root
