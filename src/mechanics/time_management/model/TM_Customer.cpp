#include "mechanics/time_management/model/TM_Customer.h"

#include <algorithm>

#include "content/GameSoundMarker.h"
#include "content/ROOT_AudioManager.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/ROOT_Timeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mechanics/time_management/model/CustomerTarget.h"
#include "mechanics/time_management/model/Follower.h"
#include "mechanics/time_management/model/FollowerTarget.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/TM_ModelShell.h"
#include "mechanics/time_management/model/TM_Order.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "story/Actor.h"
#include "story/BubbleSpeaker.h"

namespace TimeManagement {

namespace {

// After a leave starts, nextAction sits one past Leave (7) or one past ForcedLeave (9).
constexpr int kLeftNormally = static_cast<int>(TM_Customer::Action::Leave) + 1;
constexpr int kLeftForced = static_cast<int>(TM_Customer::Action::ForcedLeave) + 1;

}  // namespace

TM_Customer::TM_Customer() = default;
TM_Customer::~TM_Customer() = default;

TM_Customer::Action TM_Customer::CurrentAction() const {
    if (nextAction == Action::Occupy) return Action::Occupy;
    return static_cast<Action>(static_cast<int>(nextAction) - 1);
}

bool TM_Customer::IsLeaving() const {
    const int next = static_cast<int>(nextAction);
    return next == kLeftNormally || next == kLeftForced;
}

bool TM_Customer::CanDeleteCustomer() const {
    if (const Root::ILevelLauncher* launcher = Root::ILevelLauncher::Current(); launcher && launcher->SkippingTimeline()) return true;
    return !IsLeaving();
}

void TM_Customer::SetSatisfaction(float value) { satisfaction = std::clamp(value, 0.0f, kMaxSatisfaction); }

void TM_Customer::SetBubblePoint(engine::Transform* point) {
    Root::BubbleSpeaker* speaker = GetComponent<Root::BubbleSpeaker>();
    if (!speaker || !point) return;
    if (!speaker->Initialized()) speaker->Init();
    speaker->bubblePointTransform.Reset(point);
}

void TM_Customer::Init(float initialSatisfaction) {
    nextAction = Action::Occupy;
    IsActive = true;
    if (Root::Actor* actor = GetComponent<Root::Actor>()) actor->SetPathWalker(this);
    SetSatisfaction(initialSatisfaction);
    orders.clear();
    order = nullptr;
    currentOrderIndex = 0;
    if (TM_OrderManager* registry = ModelShell().OrderManager()) registry->AddCustomer(this);
}

void TM_Customer::HideBubble() { Root::BubbleSpeaker::HideBubble(GetComponent<Root::BubbleSpeaker>()); }

void TM_Customer::GetConsumeAnimations() {
    _consumeAnimations.clear();
    _priorityConsumeAnimations.clear();
    if (!order) {
        _consumeAnimations.push_back("eat");
        return;
    }
    for (const auto& weak : order->itemsLeft) {
        const Item* item = weak.Get();
        if (!item) continue;
        if (!item->consumeAnimation.empty()) _priorityConsumeAnimations.push_back(item->consumeAnimation);
        else if (item->type == Item::ItemType::Drink) _consumeAnimations.push_back("drink");
        else if (item->type == Item::ItemType::Text) _consumeAnimations.push_back("read");
        else _consumeAnimations.push_back("eat");
    }
}

std::string TM_Customer::NextConsumeAnimation(const std::string& fromOrderTarget) {
    auto take = [](std::deque<std::string>& queue) {
        std::string next = queue.front();
        queue.pop_front();
        return next;
    };
    if (!_priorityConsumeAnimations.empty()) return take(_priorityConsumeAnimations);
    if (!fromOrderTarget.empty()) return fromOrderTarget;
    if (!_consumeAnimations.empty()) return take(_consumeAnimations);
    return "eat";
}

void TM_Customer::GoToOrderPoint(TM_OrderTarget* target, bool withFollowers) {
    if (!target) {
        // Nothing below may walk to a missing target: the customer goes instead of standing
        // in the level for good.
        Root::ROOT_DebugManager::LogError("Target for customer: " + GetGameObject().Name() + " is null");
        Leave(true);
        return;
    }
    HideBubble();
    if (order) order->Deactivate();
    CustomerTarget* spot = nullptr;
    if (target == OrderTarget() || target->customer.Get() == this || target->virtualCustomer.Get() == this) {
        spot = target;
    } else {
        spot = target->GetFreeQueueTarget(true);
        if (!spot) {
            target->ClearQueueTarget(target->GetLastQueueTarget(), nullptr);
            // It stood on the last place itself: it was the one sent away.
            if (IsLeaving()) return;
            spot = target->GetFreeQueueTarget(true);
        }
    }
    if (!spot) {
        // A queue whose last spot could not be freed (it is the target itself, held by a
        // customer that stays): nowhere to stand.
        Root::ROOT_DebugManager::LogError("No free place for customer: " + GetGameObject().Name() + " at " + target->GetGameObject().Name());
        Leave(true);
        return;
    }
    currentTarget.Reset(spot);
    TM_OrderTarget* spotTarget = dynamic_cast<TM_OrderTarget*>(spot);
    if (!spotTarget) spotTarget = spot->GetGameObject().GetComponent<TM_OrderTarget>();
    orderTarget_.Reset(spotTarget);
    if (spotTarget) {
        const bool frozen = spotTarget->satisfactionMode == TM_OrderTarget::SatisfactionMode::Freeze;
        if (frozen) ModelShell().RemoveFromActiveList(*this);
        else ModelShell().AddActiveCustomer(*this);
    }
    spot->Reserve(this);
    WalkToSpot(spot, withFollowers);
}

void TM_Customer::WalkToSpot(CustomerTarget* spot, bool withFollowers) {
    engine::Weak<CustomerTarget> weakSpot(spot);
    auto arrived = [this, weakSpot] {
        CustomerTarget* at = weakSpot.Get();
        if (!at) return;
        const bool queued = queuedOrdersIndexes &&
                            std::find(queuedOrdersIndexes->begin(), queuedOrdersIndexes->end(), currentOrderIndex) != queuedOrdersIndexes->end();
        if (queued && OrderTarget()) {
            IsWaitingForQueuedOrder = true;
            Idle();
            CheckForQueuedOrder();
            return;
        }
        at->Interact(this, nullptr);
    };
    WalkTo(spot, arrived, [this] { Idle(); }, false, walkAnimationToNextOrder);
    if (!withFollowers) return;
    const std::vector<FollowerTarget*> places = spot->GetGameObject().GetComponents<FollowerTarget>();
    for (size_t i = 0; i < followers.size() && i < places.size(); ++i)
        if (Follower* follower = followers[i].Get())
            follower->WalkTo(places[i], [follower] { follower->Idle(); }, [follower] { follower->Idle(); }, false, walkAnimationToNextOrder);
}

void TM_Customer::SetTimelineId(const std::string& id) {
    timelineId_ = id;
    Root::ROOT_Timeline* timeline = ModelShell().GameplayTimeline();
    if (Root::ROOT_Timeline* old = subscribedTimeline_.Get(); old && queuedSubscription_) old->onQueuedEventPlayed.Remove(queuedSubscription_);
    queuedSubscription_ = {};
    subscribedTimeline_.Reset(timeline);
    if (timeline) queuedSubscription_ = timeline->onQueuedEventPlayed.Add(this, [this] { CheckForQueuedOrder(); });
}

bool TM_Customer::QueuedOrderPlayed() const {
    const int released = ModelShell().QueuedOrderPlayed(timelineId_);
    return released >= 0 && released >= currentOrderIndex;
}

void TM_Customer::CheckForQueuedOrder() {
    if (IsWaitingForQueuedOrder && QueuedOrderPlayed()) IsWaitingForQueuedOrder = false;
}

void TM_Customer::Pay(bool playPaySound) {
    ModelShell().CustomerPaid(*this);
    if (playPaySound)
        if (Root::ROOT_AudioManager* audio = Root::ROOT_AudioManager::Current()) audio->PlaySound(Root::GameSoundMarker::useCash, &GetGameObject());
    ModelShell().AddScore(*this);
    paid = true;
}

void TM_Customer::Leave(bool forcedLeave) {
    if (IsLeaving()) return;
    nextAction = static_cast<Action>(forcedLeave ? kLeftForced : kLeftNormally);
    ModelShell().SetLeavingCustomer(GetGameObject(), true);
    HideBubble();
    TM_OrderTarget* target = OrderTarget();
    if (forcedLeave && (!target || target->paymentType != PaymentType::Auto)) ModelShell().CustomerHeartsChange(*this, 0);
    CustomerTarget* despawn = nullptr;
    if (target) {
        despawn = forcedLeave && target->forcedDespawnPoint ? target->forcedDespawnPoint.Get() : target->despawnPoint.Get();
    } else {
        despawn = ModelShell().GlobalDespawn();
    }
    // The spot is given up whatever the customer stood on.
    if (CustomerTarget* spot = currentTarget.Get(); spot && spot->customer.Get() == this) spot->customer.Reset();
    if (order && !order->Complete()) order->CompleteOrder(false);
    if (TM_OrderManager* registry = ModelShell().OrderManager()) registry->RemoveCustomer(this);
    ModelShell().RemoveFromActiveList(*this);
    if (!despawn || !despawn->node.Get()) {
        Despawn();
        return;
    }
    ModelShell().SetGoingToDespawn(GetGameObject(), true);
    WalkTo(despawn, [this] { Despawn(); }, [this] { Despawn(); }, false, "");
    const std::vector<FollowerTarget*> places = despawn->GetGameObject().GetComponents<FollowerTarget>();
    for (size_t i = 0; i < followers.size(); ++i) {
        Follower* follower = followers[i].Get();
        if (!follower) continue;
        if (i < places.size()) follower->WalkTo(places[i], [follower] { follower->Despawn(); }, [follower] { follower->Despawn(); }, false, "");
        else follower->Despawn();
    }
}

void TM_Customer::InstantLeave() {
    HideBubble();
    orderTarget_.Reset();
    if (CustomerTarget* spot = currentTarget.Get(); spot && spot->customer.Get() == this) spot->customer.Reset();
    if (order && !order->Complete()) order->CompleteOrder(false);
    if (TM_OrderManager* registry = ModelShell().OrderManager()) registry->RemoveCustomer(this);
    Despawn();
}

void TM_Customer::Despawn() {
    engine::GameObject& self = GetGameObject();
    ModelShell().SetGoingToDespawn(self, false);
    if (Root::ILevelLauncher* launcher = Root::ILevelLauncher::Current()) launcher->SetSpawnedActor(self.Name(), nullptr);
    if (Root::ROOT_Timeline* timeline = subscribedTimeline_.Get(); timeline && queuedSubscription_) timeline->onQueuedEventPlayed.Remove(queuedSubscription_);
    queuedSubscription_ = {};
    ModelShell().SetLeavingCustomer(self, false);
    self.GetWorld().Destroy(&self);
}

Root::IBubbleCustomer::Action TM_Customer::BubbleAction() const {
    switch (CurrentAction()) {
        case Action::Occupy: return Root::IBubbleCustomer::Action::Occupy;
        case Action::Think: return Root::IBubbleCustomer::Action::Think;
        case Action::Order: return Root::IBubbleCustomer::Action::Order;
        default: return Root::IBubbleCustomer::Action::Other;
    }
}

bool TM_Customer::WaitsForKeyOnly() const {
    const Item* wanted = key.Get();
    if (!wanted) return false;
    if (!order) return true;
    return std::none_of(order->itemsLeft.begin(), order->itemsLeft.end(), [wanted](const engine::Weak<Item>& i) { return i.Get() == wanted; });
}

Root::BubbleSpeaker* TM_Customer::OrderTargetSpeaker() const {
    const TM_OrderTarget* target = OrderTarget();
    return target ? target->TargetBubbleSpeaker() : nullptr;
}

void TM_Customer::OnDestroy() {
    // The group goes with its customer.
    for (const auto& weak : followers)
        if (Follower* follower = weak.Get()) follower->Despawn();
    if (TM_OrderManager* registry = ModelShell().OrderManager()) registry->RemoveCustomer(this);
}

}  // namespace TimeManagement
