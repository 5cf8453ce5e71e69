#pragma once
#include "core/TimelineEvent.h"
#include "engine/core/Math.h"

namespace Root {

// "CAMERA": moves the scene camera to a point and size over the row's duration; skipping
// puts it there at once.
class TimelineEventCAMERA : public TimelineEvent {
public:
    void Init(float x, float y, float scale, float duration);

    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override;
    void Skip() override;

    engine::Vec2 Position() const { return _position; }
    float Scale() const { return _scale; }
    float Duration() const { return _duration; }

private:
    engine::Vec2 _position;
    float _scale = 1;
    float _duration = 0;
    // The move this event asked for; a skip or a later play outdates its report.
    int _moveSerial = 0;
};

}  // namespace Root
