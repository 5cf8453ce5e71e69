#pragma once
#include <chrono>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace engine {
class Text;
}

namespace Root {

// A label counting down one second of game time at a time, then calling back.
class UnlockTimer : public engine::Component {
public:
    engine::Weak<engine::Text> _label;
    std::function<void()> onFinishCountCallback;
    std::chrono::seconds _currentTime{0};

    void Init(std::chrono::seconds timeSpan, std::function<void()> onFinishCount);
    // Days first when there are any, then hours:minutes:seconds ("1.02:03:04", "00:00:05").
    static std::string FormatTimeSpan(std::chrono::seconds span);

private:
    engine::Routine CountDown();
};

}  // namespace Root
