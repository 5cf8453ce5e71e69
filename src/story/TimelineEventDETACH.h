#pragma once
#include "story/TimelineEventATTACH.h"

namespace Root {

// "DETACH": the named objects stop riding along with the master.
class TimelineEventDETACH : public TimelineEventATTACH {
public:
    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override { Finish(); }
    void Skip() override;
};

}  // namespace Root
