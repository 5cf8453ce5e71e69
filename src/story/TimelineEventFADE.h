#pragma once
#include "core/TimelineEvent.h"

namespace Root {

// What "FADEIN" and "FADEOUT" share: a duration (0.5 s when not given) on the scaled game
// clock, after which the event finishes.
class TimelineEventFADE : public TimelineEvent {
public:
    static constexpr float DefaultDuration = 0.5f;

    // A negative duration means none was given.
    void Init(float duration) { _duration = duration; }

    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override;
    void OnUpdate() override;

    float Duration() const { return _duration; }

protected:
    // Starts the story script's fade on the UI manager's curtain.
    virtual void StartFade(float duration) = 0;
    void EndWaiting() { _waiting = false; }

private:
    float _duration = -1;
    float _timer = 0, _length = 0;
    bool _waiting = false;
};

}  // namespace Root
