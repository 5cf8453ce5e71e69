/*
 * Covers the screen through the UI manager; unlike FADEIN, a skip does so even while the whole
 * timeline is being skipped.
 */
#include "story/TimelineEventFADEOUT.h"

#include "core/Reach.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

void TimelineEventFADEOUT::StartFade(float duration) {
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->SheetFadeOut(duration);
}

void TimelineEventFADEOUT::Skip() {
    EndWaiting();
    if (ROOT_UIManager* ui = Reach<ROOT_UIManager>()) ui->SheetFadeOut(0);
    TimelineEvent::Skip();
}

}  // namespace Root
