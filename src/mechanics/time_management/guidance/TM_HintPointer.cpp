/*
 * Puts the pointer at a target component and shows or hides it. DisplayHint stores the target and
 * customer first, because Show and Autoplay read the stored target instead of taking one as an
 * argument. Hide drops both again.
 */
#include "mechanics/time_management/guidance/TM_HintPointer.h"

#include "core/ROOT_HintManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "mechanics/time_management/guidance/TM_HintManager.h"
#include "mechanics/time_management/model/TM_Customer.h"

namespace TimeManagement {

bool TM_HintPointer::IsActive() const { return GetGameObject().ActiveSelf(); }

void TM_HintPointer::DisplayHint(engine::Component* target, TM_Customer* forCustomer, bool show) {
    currentHintTarget.Reset(target);
    customer.Reset(forCustomer);
    // A null target or an unset show leaves a pointer that is already visible as it is; hiding
    // takes a call to Hide.
    if (target && show) Show();
    if (TM_HintManager::AutoplayOn()) Autoplay();
}

void TM_HintPointer::Show() {
    GetGameObject().SetActive(true);
    const engine::Component* target = currentHintTarget.Get();
    // Without a target the object is active by now and keeps its former position.
    if (!target) return;
    const Root::ROOT_HintManager* core = Root::Reach<Root::ROOT_HintManager>();
    if (const Root::HintPoint* point = core ? core->GetHintPoint(&target->GetGameObject()) : nullptr) {
        GetTransform().SetPosition(point->GetTransform().Position());
        return;
    }
    engine::Vec3 at = target->GetTransform().Position();
    at.y += kRaiseWithoutHintPoint;
    GetTransform().SetPosition(at);
}

void TM_HintPointer::Hide() {
    GetGameObject().SetActive(false);
    currentHintTarget.Reset();
    customer.Reset();
}

}  // namespace TimeManagement
