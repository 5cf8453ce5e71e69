#include "story/TimelineEventFADEIN.h"

#include "core/ILevelLauncher.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

void TimelineEventFADEIN::StartFade(float duration) {
    if (ROOT_UIManager* ui = ROOT_UIManager::Current()) ui->SheetFadeIn(duration);
}

void TimelineEventFADEIN::Skip() {
    EndWaiting();
    const ILevelLauncher* launcher = ILevelLauncher::Current();
    const bool skippingAll = launcher && launcher->SkippingTimeline();
    if (!skippingAll)
        if (ROOT_UIManager* ui = ROOT_UIManager::Current()) ui->SheetFadeIn(0);
    TimelineEvent::Skip();
}

}  // namespace Root
