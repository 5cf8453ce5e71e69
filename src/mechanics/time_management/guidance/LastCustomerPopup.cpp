/*
 * Ties the popup's sound and its closing to events of its animation: Awake registers named
 * receivers on the popup's object, and the clip's events then call them.
 */
#include "mechanics/time_management/guidance/LastCustomerPopup.h"

#include "content/ROOT_AudioManager.h"
#include "content/UISoundMarker.h"
#include "core/Reach.h"
#include "engine/anim/AnimEventReceivers.h"
#include "engine/core/GameObject.h"

namespace TimeManagement {

void LastCustomerPopup::Awake() {
    Popup::Awake();
    // The flag keeps a repeated Awake from adding a second pair of receivers. Without an object it
    // stays false, so a later Awake can still register.
    if (hooksRegistered_ || !gameObject()) return;
    hooksRegistered_ = true;
    engine::AnimEventReceivers& receivers = engine::AnimEventReceivers::On(GetGameObject());
    receivers.Add(this, "PlayLastCustomerSound", [this](const engine::AnimationEvent&) { PlayLastCustomerSound(); });
    receivers.Add(this, "Close", [this](const engine::AnimationEvent&) { Close(); });
}

void LastCustomerPopup::PlayLastCustomerSound() {
    if (Root::ROOT_AudioManager* audio = Root::Reach<Root::ROOT_AudioManager>())
        audio->PlaySound(Root::UISoundMarker::lastCustomer, audio->gameObject());
}

void LastCustomerPopup::Escape(bool& escapeHandled) { escapeHandled = false; }

}  // namespace TimeManagement
