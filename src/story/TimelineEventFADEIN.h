#pragma once
#include "story/TimelineEventFADE.h"

namespace Root {

// "FADEIN": uncovers the screen; skipping uncovers it at once, unless the whole timeline is
// being skipped (the scene behind is not ready to show then).
class TimelineEventFADEIN : public TimelineEventFADE {
public:
    void Skip() override;

protected:
    void StartFade(float duration) override;
};

}  // namespace Root
