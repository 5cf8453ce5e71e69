#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "ui/ROOT_UIConfig.h"

namespace engine {
class Animator;
}

namespace Root {

// The HUD's animated countdown over the gameplay script's planned time. The countdown clip
// is content: it runs at Countdown_Speed and calls OnClockFinish at its end.
class Clock : public engine::Component {
public:
    using ClockType = ROOT_UIConfig::ClockType;

    static inline const char* const RESET_TRIGGER = "Reset";
    static inline const char* const INIT_TRIGGER = "Init";
    static inline const char* const COUNTDOWN_TRIGGER = "Countdown";
    static inline const char* const COUNTDOWN_SPEED = "Countdown_Speed";
    static inline const char* const FREEZE_ENTER_TRIGGER = "FreezeEnter";
    static inline const char* const FREEZE_LEAVE_TRIGGER = "FreezeLeave";
    static inline const char* const START_FREEZE_TRIGGER = "StartFreeze";
    static inline const char* const END_FREEZE_TRIGGER = "EndFreeze";

    ClockType clockType = ClockType::Clock;

    // Prepares the countdown for the launcher's current timeline.
    void Init() {}  // TODO(hud)
    void StartClock() {}  // TODO(hud)
    void StopClock() {}  // TODO(hud)
    // Entry points of animation events and scene-wired callbacks.
    void FreezeEnter() {}  // TODO(hud)
    void FreezeLeave() {}  // TODO(hud)
    // Raises ClockFinished; the countdown clip calls it at its end.
    void OnClockFinish() {}  // TODO(hud)

    // Countdown_Speed while the clock runs.
    float ClockSpeed() const { return _clockSpeed; }
    // The countdown speed for a planned time of wholeTime seconds.
    static float SpeedFor(float /*wholeTime*/) { return 0; }  // TODO(hud)

private:
    engine::Weak<engine::Animator> _animator;
    engine::Weak<engine::Animator> _parentAnimator;
    float _clockSpeed = 0;
};

}  // namespace Root
