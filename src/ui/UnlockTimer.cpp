/*
 * Counts a stored time span down in an engine routine and shows the rest in a label. Init stores
 * the span and callback before it starts CountDown, which reads both.
 */
#include "ui/UnlockTimer.h"

#include <cstdio>

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Root {

std::string UnlockTimer::FormatTimeSpan(std::chrono::seconds span) {
    long long total = span.count();
    const bool negative = total < 0;
    if (negative) total = -total;
    // For 93784 seconds this gives 1 day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds:
    // "1.02:03:04".
    const long long days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60, seconds = total % 60;
    char text[48];
    if (days > 0) std::snprintf(text, sizeof text, "%s%lld.%02lld:%02lld:%02lld", negative ? "-" : "", days, hours, minutes, seconds);
    else std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", negative ? "-" : "", hours, minutes, seconds);
    return text;
}

void UnlockTimer::Init(std::chrono::seconds timeSpan, std::function<void()> onFinishCount) {
    _currentTime = timeSpan;
    onFinishCountCallback = std::move(onFinishCount);
    const auto word = [](bool b) { return b ? "True" : "False"; };
    ROOT_DebugManager::Log(word(gameObject()->ActiveInHierarchy()));
    engine::GameObject* parent = gameObject()->Parent();
    ROOT_DebugManager::Log(word(parent && parent->ActiveInHierarchy()));
    StartRoutine(CountDown());
}

engine::Routine UnlockTimer::CountDown() {
    while (_currentTime > std::chrono::seconds::zero()) {
        // Subtracting before showing means a span of 5 starts at 00:00:04 and holds 00:00:00 for
        // the last second before the callback. A zero or negative span skips the loop and calls
        // back without waiting.
        _currentTime -= std::chrono::seconds(1);
        if (engine::Text* label = _label.Get()) label->text = FormatTimeSpan(_currentTime);
        co_await engine::WaitSeconds{1};
    }
    ROOT_DebugManager::Log("New timespan");
    if (onFinishCountCallback) onFinishCountCallback();
}

}  // namespace Root
