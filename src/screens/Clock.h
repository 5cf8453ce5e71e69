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

    // Answers the clips' events OnClockFinish, FreezeEnter and FreezeLeave by name.
    void Awake() override;

    // Prepares the countdown for the launcher's current timeline; without an animator it does
    // nothing.
    void Init();
    void StartClock();
    void StopClock();
    // Entry points of animation events and scene-wired callbacks.
    void FreezeEnter();
    void FreezeLeave();
    // Raises ClockFinished; the countdown clip calls it at its end.
    void OnClockFinish();

    // Countdown_Speed while the clock runs.
    float ClockSpeed() const { return _clockSpeed; }
    // The countdown speed for a planned time of wholeTime seconds.
    // The countdown speed for a planned time of wholeTime seconds: a one-second clip spans
    // the time less one second. A time of 1 s or less (no timed rows, or a single one at
    // the start) gives 0: the clock stands still instead of dividing by zero.
    static float SpeedFor(float wholeTime);

private:
    engine::Weak<engine::Animator> _animator;
    engine::Weak<engine::Animator> _parentAnimator;
    float _clockSpeed = 0;
};

}  // namespace Root
