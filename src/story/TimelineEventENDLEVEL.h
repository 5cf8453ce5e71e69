#pragma once
#include "story/TimelineEventDummy.h"

namespace Root {

// "ENDLEVEL": finishes at once; a block ending with it ends the script's events.
class TimelineEventENDLEVEL : public TimelineEventDummy {};

}  // namespace Root
