#include "story/TimelineEventFADE.h"

#include "engine/core/World.h"

namespace Root {

void TimelineEventFADE::Play() {
    _length = _duration < 0 ? DefaultDuration : _duration;
    _timer = 0;
    _waiting = true;
    StartFade(_length);
    if (_length <= 0) {
        _waiting = false;
        Finish();
    }
}

void TimelineEventFADE::NotPlay() { Finish(); }

void TimelineEventFADE::OnUpdate() {
    if (!_waiting || Finished) return;
    // Scaled game time: a paused game holds the script at its fade.
    _timer += GetWorld().GetTime().DeltaTime();
    if (_timer + 1e-6f < _length) return;
    _waiting = false;
    Finish();
}

}  // namespace Root
