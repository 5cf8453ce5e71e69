/*
 * Passes two confirmation-popup events from the event hub on to the tutorial manager's spotlight,
 * from Start until OnDestroy.
 */
#include "mechanics/time_management/guidance/TM_ConfirmationPopupUIHandler.h"

#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "story/ROOT_TutorialManager.h"

namespace TimeManagement {

void TM_ConfirmationPopupUIHandler::Start() {
    // Keeps a repeated Start from subscribing twice. With no hub the flag stays false, so another
    // Start can try again.
    if (subscribed_) return;
    Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>();
    if (!hub) return;
    setTop_ = hub->ConfirmationPopupSetTop.Add(this, [this](bool setLast) { OnConfirmationPopupSetTop(setLast); });
    close_ = hub->ConfirmationPopupClose.Add(this, [this] { OnConfirmationPopupClose(); });
    subscribed_ = true;
}

void TM_ConfirmationPopupUIHandler::OnDestroy() {
    if (!subscribed_) return;
    // The hub may already be gone at teardown; then there is nothing to remove and only the flag
    // is cleared.
    if (Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>()) {
        hub->ConfirmationPopupSetTop.Remove(setTop_);
        hub->ConfirmationPopupClose.Remove(close_);
    }
    subscribed_ = false;
}

void TM_ConfirmationPopupUIHandler::OnConfirmationPopupSetTop(bool setLast) {
    // setLast is passed on unchanged, and without a tutorial manager the event has no effect.
    if (Root::ROOT_TutorialManager* tutorials = Root::Reach<Root::ROOT_TutorialManager>()) tutorials->SetSpotlightOnTop(setLast);
}

void TM_ConfirmationPopupUIHandler::OnConfirmationPopupClose() {
    if (Root::ROOT_TutorialManager* tutorials = Root::Reach<Root::ROOT_TutorialManager>()) tutorials->ResetSpotlight();
}

}  // namespace TimeManagement
