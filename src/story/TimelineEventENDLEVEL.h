#pragma once
#include "story/TimelineEventDummy.h"

namespace Root {

// "ENDLEVEL": finishes at once, then lets the mechanic announce the day's end; a block
// ending with it ends the script's events.
class TimelineEventENDLEVEL : public TimelineEventDummy {
public:
    void Play() override;
};

}  // namespace Root
