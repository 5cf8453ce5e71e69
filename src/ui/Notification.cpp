/*
 * Starts and stops a badge through an animator trigger and the label's active state; either part
 * may be absent.
 */
#include "ui/Notification.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace Root {

void Notification::StartNotification() {
    if (engine::Animator* a = animator.Get()) {
        // A trigger can stay set until a transition uses it, so the opposite one is cleared first.
        a->ResetTrigger("stop");
        a->SetTrigger("notify");
    }
    if (engine::GameObject* l = label.Get()) l->SetActive(true);
}

void Notification::StopNotification() {
    if (engine::Animator* a = animator.Get()) {
        a->ResetTrigger("notify");
        a->SetTrigger("stop");
    }
    if (engine::GameObject* l = label.Get()) l->SetActive(false);
}

}  // namespace Root
