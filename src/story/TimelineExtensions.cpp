/*
 * Makes all the skips in one call before pausing or playing; zero or negative steps skip nothing.
 */
#include "story/TimelineExtensions.h"

#include "story/ROOT_Timeline.h"

namespace Root {

void TimelineExtensions::MultiSkip(ROOT_Timeline& timeline, int steps, bool pause) {
    for (int i = 0; i < steps; ++i) timeline.Skip();
    if (pause) timeline.Pause();
    else timeline.Play(false);
}

}  // namespace Root
