/*
 * Reuses the ATTACH event's master lookup and its Apply step, passing false; skipping an
 * unfinished event still tries to play it.
 */
#include "story/TimelineEventDETACH.h"

namespace Root {

bool TimelineEventDETACH::TryPrepareForPlay() { return FindMaster(); }

void TimelineEventDETACH::Play() { Apply(false); }

void TimelineEventDETACH::Skip() {
    if (!Finished) TryPlaying();
    TimelineEvent::Skip();
}

}  // namespace Root
