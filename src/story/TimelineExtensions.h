#pragma once

namespace Root {

class ROOT_Timeline;

// Debug aids for timelines.
class TimelineExtensions {
public:
    // Skips steps blocks, then pauses the timeline (pause) or lets it play on.
    static void MultiSkip(ROOT_Timeline& timeline, int steps, bool pause);
};

}  // namespace Root
