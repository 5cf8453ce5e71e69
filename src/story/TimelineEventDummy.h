#pragma once
#include "core/TimelineEvent.h"

namespace Root {

// The empty event: holds a row's place, delay and block, and finishes as soon as it plays.
class TimelineEventDummy : public TimelineEvent {
public:
    bool TryPrepareForPlay() override { return true; }
    void Play() override { Skip(); }
    void NotPlay() override {}
};

}  // namespace Root
