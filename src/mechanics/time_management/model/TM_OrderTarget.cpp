#include "mechanics/time_management/model/TM_OrderTarget.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_ModelShell.h"
#include "mechanics/time_management/model/TM_ServicePoint.h"
#include "story/BubbleSpeaker.h"
#include "story/PathWalker.h"

namespace TimeManagement {

TM_OrderTarget::TM_OrderTarget() = default;
TM_OrderTarget::~TM_OrderTarget() = default;

void TM_OrderTarget::Start() {
    TM_PathTarget::Start();
    if (!bubbleSpeaker) bubbleSpeaker.Reset(GetComponent<Root::BubbleSpeaker>());
    if (!servicePoint) servicePoint.Reset(GetComponent<TM_ServicePoint>());
}

void TM_OrderTarget::Init() {
    if (!bubbleSpeaker) bubbleSpeaker.Reset(GetGameObject().GetComponent<Root::BubbleSpeaker>());
    if (queueDestination) IncrementQueueDepth();
    SetDirty(false);
    SetDirty(_dirtyOnInit);
    InitActionObjects();
}

Root::BubbleSpeaker* TM_OrderTarget::TargetBubbleSpeaker() const {
    if (Root::BubbleSpeaker* speaker = bubbleSpeaker.Get()) return speaker;
    return GetGameObject().GetComponent<Root::BubbleSpeaker>();
}

void TM_OrderTarget::InitOnGameplay() { SetDirty(_dirtyOnInit); }
void TM_OrderTarget::InitActionObjects() {}

void TM_OrderTarget::SetDirty(bool dirty) {
    isDirty = dirty;
    if (dirty) ModelShell().CleanEvent(bubbleSpeaker.Get());
    if (!dirty)
        if (Root::BubbleSpeaker* speaker = bubbleSpeaker.Get()) Root::BubbleSpeaker::HideBubble(speaker);
    ModelShell().OrderTargetSetDirty(*this, dirty);
}

void TM_OrderTarget::Reserve(TM_Customer* who) { QueueTarget::Reserve(who); }
void TM_OrderTarget::Interact(Root::PathWalker* walker, std::function<void()> onFinish) { QueueTarget::Interact(walker, std::move(onFinish)); }
CustomerTarget* TM_OrderTarget::GetCustomerTarget() { return GetFreeQueueTarget(true); }
void TM_OrderTarget::CallCustomerFromQueue() {}
std::vector<engine::Weak<Item>> TM_OrderTarget::GetOrderItems() { return {}; }

engine::Routine TM_OrderTarget::Occupy() { co_return; }
engine::Routine TM_OrderTarget::Think() { co_return; }
engine::Routine TM_OrderTarget::Order() { co_return; }
engine::Routine TM_OrderTarget::TimeoutOrder() { co_return; }
engine::Routine TM_OrderTarget::Consume() { co_return; }
engine::Routine TM_OrderTarget::ProceedToCheckout() { co_return; }
engine::Routine TM_OrderTarget::Checkout() { co_return; }
engine::Routine TM_OrderTarget::WaitForOrderCheckAnimation(std::function<void()> /*onFinish*/) { co_return; }
engine::Routine TM_OrderTarget::HandleOnWalkInObjects() { co_return; }
engine::Routine TM_OrderTarget::DelayedActionObject(ActionObject /*actionObject*/) { co_return; }
void TM_OrderTarget::ShowCheckoutBubble(TM_Customer* /*targetCustomer*/, bool /*checkoutBeforeComplete*/) {}

TM_OrderTarget* TM_OrderTarget::GetCheckoutTarget() { return nullptr; }
void TM_OrderTarget::StayHereForCheckout() {}
void TM_OrderTarget::GoToCheckoutPoint() {}
void TM_OrderTarget::TryRelease() {}
void TM_OrderTarget::ForceRelease() {}
void TM_OrderTarget::OnRenewableThinking() {}
void TM_OrderTarget::StandUp(Root::PathWalker* /*walker*/) {}
void TM_OrderTarget::FollowersRelease(const std::vector<engine::Weak<Follower>>& /*followers*/) {}
void TM_OrderTarget::VirtualStandUp(Root::PathWalker* /*walker*/) {}
void TM_OrderTarget::DisplayConsumeEffects(bool /*show*/) {}
void TM_OrderTarget::Translate(engine::Vec3 /*offset*/) {}

void TM_OrderTarget::ActivateObjectsByItems(const std::vector<Item*>& /*items*/) {}
void TM_OrderTarget::ResetObjectsSetByItems() {}
std::vector<TM_OrderTarget::ActionObject> TM_OrderTarget::GetActionObjectsByActionType(ActionObject::ActionType /*type*/) const { return {}; }
void TM_OrderTarget::HandleActionObjects(ActionObject::ActionType /*type*/) {}
void TM_OrderTarget::OnActionTargetPostPlay() {}
void TM_OrderTarget::OnActionTargetPostPlayFinish(const std::string& /*currentAnimation*/) {}

void TM_OrderTarget::GroupPlay(const std::string& /*name*/) {}
float TM_OrderTarget::BalanceForThis(const std::string& /*name*/, float fallback) const { return fallback; }
float TM_OrderTarget::ActiveStep(TM_Customer* /*customer*/, bool /*keep*/) { return 0; }
float TM_OrderTarget::EatTime(TM_Customer* /*customer*/, bool /*useCustomTime*/) const { return 0; }
void TM_OrderTarget::ShowThoughtBubble(TM_Customer* /*customer*/) {}

}  // namespace TimeManagement
