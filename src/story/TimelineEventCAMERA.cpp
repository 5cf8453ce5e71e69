#include "story/TimelineEventCAMERA.h"

#include "core/ROOT_CameraManager.h"
#include "core/Reach.h"

namespace Root {

void TimelineEventCAMERA::Init(float x, float y, float scale, float duration) {
    _position = {x, y};
    _scale = scale;
    _duration = duration;
}

void TimelineEventCAMERA::Play() {
    ROOT_CameraManager* camera = Reach<ROOT_CameraManager>();
    if (!camera) {
        Finish();
        return;
    }
    const int serial = ++_moveSerial;
    engine::Weak<TimelineEventCAMERA> self(this);
    // A later move keeps an interrupted move's report pending: only this move's own report
    // may finish the event, and only while it lives.
    camera->MoveSceneCamera(_position, _scale, _duration > 0 ? _duration : 0, [self, serial] {
        if (TimelineEventCAMERA* event = self.Get(); event && event->_moveSerial == serial && !event->Finished) event->Finish();
    });
}

void TimelineEventCAMERA::NotPlay() { Finish(); }

void TimelineEventCAMERA::Skip() {
    ++_moveSerial;
    if (ROOT_CameraManager* camera = Reach<ROOT_CameraManager>()) camera->MoveSceneCamera(_position, _scale, 0, nullptr);
    TimelineEvent::Skip();
}

}  // namespace Root
