/*
 * Returns from the target popup, then finishes the event even when none was found.
 */
#include "story/ROOT_ClosePopupTriggerAction.h"

namespace Root {

void ROOT_ClosePopupTriggerAction::Activate() {
    if (Popup* popup = TargetPopup()) popup->Return();
    FinishCurrentEvent();
}

}  // namespace Root
