/*
 * Uncovers the screen through the UI manager, over the given time when played and with a duration
 * of zero when skipped.
 */
#include "story/TimelineEventFADEIN.h"

#include "core/ILevelLauncher.h"
#include "core/Reach.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

void TimelineEventFADEIN::StartFade(float duration) {
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->SheetFadeIn(duration);
}

void TimelineEventFADEIN::Skip() {
    // Stops the base class's countdown, so its OnUpdate cannot finish the event later.
    EndWaiting();
    const ILevelLauncher* launcher = Reach<ILevelLauncher>();
    const bool skippingAll = launcher && launcher->SkippingTimeline();
    if (!skippingAll)
        if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->SheetFadeIn(0);
    TimelineEvent::Skip();
}

}  // namespace Root
