#pragma once
#include "story/TimelineEventDummy.h"

namespace Root {

// "CLOCK_TIME": plays as an empty event; the timeline reads its number for the level clock.
class TimelineEventCLOCKTIME : public TimelineEventDummy {};

}  // namespace Root
