#include "story/TimelineEventFADEOUT.h"

#include "ui/ROOT_UIManager.h"

namespace Root {

void TimelineEventFADEOUT::StartFade(float duration) {
    if (ROOT_UIManager* ui = ROOT_UIManager::Current()) ui->SheetFadeOut(duration);
}

void TimelineEventFADEOUT::Skip() {
    EndWaiting();
    if (ROOT_UIManager* ui = ROOT_UIManager::Current()) ui->SheetFadeOut(0);
    TimelineEvent::Skip();
}

}  // namespace Root
