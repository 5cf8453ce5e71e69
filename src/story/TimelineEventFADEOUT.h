#pragma once
#include "story/TimelineEventFADE.h"

namespace Root {

// "FADEOUT": covers the screen and locks the curtain against ordinary fades; skipping
// covers it at once.
class TimelineEventFADEOUT : public TimelineEventFADE {
public:
    void Skip() override;

protected:
    void StartFade(float duration) override;
};

}  // namespace Root
