/*
 * Drives an event from start to finish: TryPlaying announces it, prepares it, then plays or closes
 * it.
 */
#include "core/TimelineEvent.h"

#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"

namespace Root {

void TimelineEvent::PlayEmpty() {
    Started = true;
    Finish();
}

void TimelineEvent::Skip() {
    Started = true;
    Finish();
}

void TimelineEvent::TryPlaying() {
    // Reset before the announcement, so a replayed event is not still marked finished.
    Finished = false;
    Started = true;
    if (ROOT_EventManager* hub = Reach<ROOT_EventManager>()) hub->OnTimelineEventStarted(this);
    if (TryPrepareForPlay()) {
        Play();
        return;
    }
    NotPlay();
    // NotPlay may already have finished the event; the check avoids a second Finish.
    if (!Finished) {
        ROOT_DebugManager::LogTimelineWarning("Timeline event could not be prepared and was finished: ", TypeName(), this);
        Finish();
    }
}

void TimelineEvent::ForceFinish() {
    Started = true;
    Finish();
}

}  // namespace Root
