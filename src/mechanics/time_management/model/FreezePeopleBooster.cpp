/*
 * Shows and hides the freeze picture by switching its own object on and off. Showing it also fires
 * the animator's trigger, if an animator is linked.
 */
#include "mechanics/time_management/model/FreezePeopleBooster.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace Root::F2P {

void FreezePeopleBooster::PlayFreezeAnimation() {
    GetGameObject().SetActive(true);
    if (engine::Animator* a = animator.Get()) a->SetTrigger(FREEZE_ANIMATION_TRIGGER);
}

void FreezePeopleBooster::DisableBoosterFreezePeople() { GetGameObject().SetActive(false); }

}  // namespace Root::F2P
