#include "mechanics/time_management/model/OrderTargetSimple.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "story/PathWalker.h"

namespace TimeManagement {

namespace {

void SwitchRenderersAndColliders(engine::GameObject& object, bool on) {
    for (engine::SpriteRenderer* renderer : object.GetComponentsInChildren<engine::SpriteRenderer>(true)) renderer->SetEnabled(on);
    for (engine::Collider2D* collider : object.GetComponentsInChildren<engine::Collider2D>(true)) collider->SetEnabled(on);
}

}  // namespace

void OrderTargetSimple::Interact(Root::PathWalker* walker, std::function<void()> onFinish) {
    if (auto* who = dynamic_cast<TM_Customer*>(walker)) {
        _initialSatisfaction = who->satisfaction;
        who->SetSatisfaction(TM_Customer::kMaxSatisfaction);
    }
    TM_OrderTarget::Interact(walker, std::move(onFinish));
}

void OrderTargetSimple::Init() {
    TM_OrderTarget::Init();
    if (hideWhenNoOrder) Disable();
}

void OrderTargetSimple::Disable() { SwitchRenderersAndColliders(GetGameObject(), false); }

void OrderTargetSimple::Enable() { SwitchRenderersAndColliders(GetGameObject(), true); }

void OrderTargetSimple::RenewSatisfaction() {
    if (TM_Customer* who = customer.Get()) who->SetSatisfaction(_initialSatisfaction);
}

engine::Routine OrderTargetSimple::Occupy() { co_return; }

engine::Routine OrderTargetSimple::Order() { co_return; }

engine::Routine OrderTargetSimple::TimeoutOrder() { co_return; }

engine::Routine OrderTargetSimple::OnServiceFinished() { co_return; }

}  // namespace TimeManagement
