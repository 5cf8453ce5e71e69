#include "mechanics/time_management/model/TM_ServicePoint.h"

#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/MinigameLauncher.h"
#include "mechanics/time_management/model/ServiceCondition.h"
#include "mechanics/time_management/model/Stageable.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "story/BubbleSpeaker.h"
#include "story/PathWalker.h"

namespace TimeManagement {

void TM_ServicePoint::Start() {
    TM_PathTarget::Start();
    _serviceConditions.clear();
    for (ServiceCondition* condition : GetGameObject().GetComponents<ServiceCondition>()) _serviceConditions.emplace_back(condition);
    stageable_ = GetComponent<Stageable>();
    CustomItemsForOperatives.clear();
    for (const ItemOperativePair& pair : customItemsForOperatives)
        if (const Item* item = pair.item.Get()) CustomItemsForOperatives.emplace(item, pair.operativeRole);
    bubbleSpeaker.Reset(GetComponent<Root::BubbleSpeaker>());
    if (!orderTarget) orderTarget.Reset(GetComponent<TM_OrderTarget>());
}

void TM_ServicePoint::Interact(Root::PathWalker* /*walker*/, std::function<void()> onFinish) {
    if (onFinish) onFinish();
}

bool TM_ServicePoint::CheckIfConditionsMet() const {
    for (const auto& condition : _serviceConditions)
        if (const ServiceCondition* c = condition.Get(); c && !c->CheckIfMet()) return false;
    return true;
}

engine::Routine TM_ServicePoint::Interaction(TM_Operative* /*operative*/, std::function<void()> onFinish, TM_Mechanics* /*mechanics*/) {
    if (onFinish) onFinish();
    co_return;
}

void TM_ServicePoint::Serve(TM_Operative* /*operative*/) {}
void TM_ServicePoint::ServeCustomer(TM_Operative* /*operative*/, const std::vector<Item*>& /*itemsToServe*/) {}
void TM_ServicePoint::OnLastItemServeAction(TM_Operative* /*operative*/, const std::vector<Item*>& /*itemsToServe*/) {}
void TM_ServicePoint::AnimateService(const std::vector<Item*>& /*itemsToServe*/) {}
void TM_ServicePoint::AnimateDeliveryItem(Item* /*item*/) {}
void TM_ServicePoint::StopServiceAnimation() { ServiceAnimating = false; }

void TM_ServicePoint::Bill(Root::PathWalker* /*walker*/, std::function<void()> onFinish) {
    if (TM_Customer* who = customer.Get()) who->Pay(true);
    if (onFinish) onFinish();
}

bool TM_ServicePoint::TryAutoBill() {
    TM_Customer* who = customer.Get();
    if (!autoBill || !who || who->paid) return false;
    who->paid = true;
    return true;
}

engine::Routine TM_ServicePoint::GoToCheckout(TM_Operative* /*operative*/, std::function<void()> onFinish) {
    if (onFinish) onFinish();
    co_return;
}

engine::Routine TM_ServicePoint::NoNo(TM_Operative* /*operative*/, std::function<void()> onFinish) {
    if (onFinish) onFinish();
    co_return;
}

engine::Routine TM_ServicePoint::Clean(Root::PathWalker* /*walker*/, std::function<void()> onFinish) {
    if (onFinish) onFinish();
    co_return;
}

void TM_ServicePoint::SelfClean(bool& keySetterRemoved, std::function<void()> onFinish) {
    keySetterRemoved = false;
    if (onFinish) onFinish();
}

void TM_ServicePoint::OnCleanFinish(InteractionType /*bonusInteractionType*/, std::function<void()> onFinish) {
    if (onFinish) onFinish();
}

float TM_ServicePoint::GetCleaningTime() const { return 0; }

OperativeTarget* TM_ServicePoint::GetTarget() { return this; }

MinigameLauncher* TM_ServicePoint::TryGetMinigame() const { return GetComponent<MinigameLauncher>(); }

TM_ServicePoint::Dialogue* TM_ServicePoint::GetAutoDialog() {
    for (Dialogue& dialogue : dialogues)
        if (!dialogue.wasUsed) return &dialogue;
    return nullptr;
}

bool TM_ServicePoint::HasCustomOperativeForAnyItemInOrder(const std::vector<Item*>& orderItems, Item*& item) const {
    for (Item* candidate : orderItems)
        if (candidate && CustomItemsForOperatives.count(candidate)) {
            item = candidate;
            return true;
        }
    item = nullptr;
    return false;
}

TM_Operative::Role TM_ServicePoint::CustomOperativeFor(const Item* item) const {
    auto it = CustomItemsForOperatives.find(item);
    return it == CustomItemsForOperatives.end() ? TM_Operative::Role::Main : it->second;
}

void TM_ServicePoint::SetCustomer(TM_Customer* who) { customer.Reset(who); }

void TM_ServicePoint::SetCleaningServicePointParent(TM_ServicePoint* parent) { cleaningServicePointParent.Reset(parent); }

TM_ServicePoint::Dialogue* TM_ServicePoint::ChooseDialogue() { return nullptr; }

engine::Routine TM_ServicePoint::PlayDialogue(Dialogue* /*dialogue*/, TM_Operative* /*operative*/, bool /*translate*/) { co_return; }

engine::Routine TM_ServicePoint::Deliver(TM_Operative* /*operative*/) { co_return; }

bool TM_ServicePoint::FinishCleaning(bool /*alwaysHideBubble*/) { return false; }

}  // namespace TimeManagement
