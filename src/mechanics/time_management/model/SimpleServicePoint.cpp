#include "mechanics/time_management/model/SimpleServicePoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/time_management/model/OrderTargetSimple.h"
#include "mechanics/time_management/model/Stageable.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "story/BubbleSpeaker.h"
#include "story/ROOT_PathTarget.h"

namespace TimeManagement {

namespace {

void HideBubbleOf(const engine::Component* who) {
    if (!who) return;
    if (Root::BubbleSpeaker* speaker = who->GetComponent<Root::BubbleSpeaker>(); speaker && speaker->bubble.Get())
        Root::BubbleSpeaker::HideBubble(speaker);
}

}  // namespace

engine::Routine SimpleServicePoint::Interaction(TM_Operative* op, std::function<void()> onFinish, TM_Mechanics* /*mechanics*/) {
    engine::Weak<TM_Operative> worker(op);
    SetWorking(true);
    const TM_OrderTarget* target = orderTarget.Get();
    engine::Weak<TM_Customer> served(target ? target->customer.Get() : customer.Get());
    if (TM_Customer* who = served.Get()) {
        who->GroupPlayAnimation(customerBeingServedAnimation, target && !target->useCustomerMoodForAnimations, true);
        HideBubbleOf(who);
    }
    engine::SpriteRenderer* own = GetComponent<engine::SpriteRenderer>();
    if (hideWhileWorking && own) own->SetEnabled(false);
    if (Dialogue* dialogue = ChooseDialogue()) co_await PlayDialogue(dialogue, op, false);
    else co_await engine::WaitSeconds{BalanceForThis("serveTime")};
    HideBubbleOf(worker.Get());
    HideBubbleOf(served.Get());
    SetWorking(false);
    if (auto* simple = GetComponent<OrderTargetSimple>()) simple->served = true;
    HandlePostInteractionTarget(InteractionType::Default, false);
    if (Stageable* stageable = _stageable.Get()) stageable->Interact(stageable->actionType);
    if (hideWhileWorking)
        if (engine::SpriteRenderer* renderer = GetComponent<engine::SpriteRenderer>()) renderer->SetEnabled(true);
    if (disappearAfterInteraction) {
        for (engine::SpriteRenderer* renderer : GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) renderer->SetEnabled(false);
        for (engine::Collider2D* collider : GetGameObject().GetComponentsInChildren<engine::Collider2D>(true)) collider->SetEnabled(false);
    }
    StartRoutine(UnlockNextTarget());
    Serve(worker.Get());
    if (onFinish) onFinish();
}

engine::Routine SimpleServicePoint::UnlockNextTarget() {
    co_await engine::WaitSeconds{unlockDelay};
    if (Root::ROOT_PathTarget* next = targetToUnlock.Get()) {
        next->GetGameObject().SetActive(true);
        if (engine::Collider2D* collider = next->GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
    }
}

}  // namespace TimeManagement
