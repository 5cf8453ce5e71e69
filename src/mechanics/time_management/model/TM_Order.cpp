#include "mechanics/time_management/model/TM_Order.h"

#include <algorithm>

#include "core/BonusType.h"
#include "core/FindCached.h"
#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "mechanics/framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_ModelShell.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "progress/ROOT_PlayerProfile.h"

namespace TimeManagement {

namespace {

Root::ROOT_BalanceManager* Balance() {
    static Root::FindSlot<Root::ROOT_BalanceManager> slot;
    return Root::FindCached(slot);
}

bool IsMinigame(const Item* item) { return item && item->type == Item::ItemType::Minigame; }

}  // namespace

TM_Order::TM_Order() : registry_(ModelShell().OrderManager()) { Register(); }

TM_Order::TM_Order(TM_OrderManager* registry) : registry_(registry) { Register(); }

TM_Order::~TM_Order() {
    *alive_ = false;
    if (TM_OrderManager* registry = registry_.Get()) registry->RemoveOrder(this);
}

void TM_Order::Register() {
    if (TM_OrderManager* registry = registry_.Get()) {
        registry->AddOrder(this);
        ++registry->orderCount;
    }
}

void TM_Order::Populate(const std::deque<std::string>& groups) {
    Populate(groups, [](const std::string& group) { return ModelShell().GetOrderItem(group); });
}

void TM_Order::Populate(const std::deque<std::string>& groups, const ItemLookup& lookup) {
    itemsLeft.clear();
    for (const std::string& group : groups) {
        if (Item* item = lookup ? lookup(group) : nullptr) AddItem(item);
        else Root::ROOT_DebugManager::LogTimelineError("Item not available", group);
    }
    orderSize_ = static_cast<int>(itemsLeft.size());
}

void TM_Order::AddItem(Item* item) {
    if (!item) return;
    itemsLeft.emplace_back(item);
    virtualItemsLeft.emplace_back(item);
    allItems_.emplace_back(item);
}

void TM_Order::Renew() {
    TM_Customer* owner = customer.Get();
    TimelineEventORDER* event = owner ? owner->orderEvent.Get() : nullptr;
    if (!event) {
        Root::ROOT_DebugManager::LogError("Order cannot renew without its script event: " + ToString());
        return;
    }
    Renew(ModelShell().NextOrderSequence(*event), [](const std::string& group) { return ModelShell().GetOrderItem(group); });
}

void TM_Order::Renew(const std::deque<std::string>& groups, const ItemLookup& lookup) {
    Populate(groups, lookup);
    if (TM_Customer* owner = customer.Get()) owner->SetSatisfaction(TM_Customer::kMaxSatisfaction);
    complete_ = false;
    if (TM_OrderManager* registry = registry_.Get()) registry->AddOrder(this);
}

void TM_Order::Activate() {
    TM_Customer* owner = customer.Get();
    if (owner && bubbleType == Root::Bubble::BubbleType::Fill) {
        const TM_OrderTarget* target = owner->OrderTarget();
        if (Root::ROOT_BalanceManager* balance = Balance())
            owner->satisfactionDropSpeed =
                balance->GetValueForObject("simpleServiceDropSpeed", target ? target->GetGameObject().Name() : std::string(), nullptr);
        owner->onSimpleServiceSatisfaction = TM_Customer::kMaxSatisfaction;
    }
    active_ = true;
}

void TM_Order::Deactivate() {
    active_ = false;
    timer = 0;
    timeThresholdReached = false;
    if (TM_OrderManager* registry = registry_.Get()) registry->RemoveLongAwaitingOrder(this);
}

void TM_Order::DisplayOrderBubble() { DisplayOrderBubble(bubbleType); }

void TM_Order::DisplayOrderBubble(Root::Bubble::BubbleType /*type*/) {}

bool TM_Order::CanBeServed(TM_Operative* /*servingOperative*/) { return false; }

bool TM_Order::CanPlayMinigame(TM_Operative* /*servingOperative*/) { return false; }

bool TM_Order::CheckIfOperativeHasItemsNeededForOrder(TM_Operative* /*servingOperative*/) const { return false; }

std::vector<Item*> TM_Order::GetItemsToServe(TM_Operative* /*servingOperative*/, bool /*removeAfterMatch*/) { return {}; }

engine::Routine TM_Order::Serve(TM_Operative* /*servingOperative*/, std::vector<Item*> /*itemsToServe*/) { co_return; }

void TM_Order::ServeItem(TM_Operative* /*servingOperative*/, Item* item) { RemoveItemsLeft(item); }

engine::Routine TM_Order::AutoServeItem(TM_Operative* /*servingOperative*/, Item* /*item*/, bool /*singleItemService*/,
                                        std::function<void()> /*onServeEnd*/) {
    co_return;
}

void TM_Order::ServeVirtualItem(Item* item) {
    auto it = std::find_if(virtualItemsLeft.begin(), virtualItemsLeft.end(), [item](const engine::Weak<Item>& i) { return i.Get() == item; });
    if (it != virtualItemsLeft.end()) virtualItemsLeft.erase(it);
}

void TM_Order::RemoveItemsLeft(Item* item) {
    auto it = std::find_if(itemsLeft.begin(), itemsLeft.end(), [item](const engine::Weak<Item>& i) { return i.Get() == item; });
    if (it != itemsLeft.end()) itemsLeft.erase(it);
}

void TM_Order::HandleServiceResult() {
    if (itemsLeft.empty()) CompleteOrder(true, false);
}

engine::Routine TM_Order::AnimateService(std::vector<Item*> /*itemsToServe*/, std::function<void()> onServeEnd) {
    if (onServeEnd) onServeEnd();
    co_return;
}

void TM_Order::HandleServiceHeartAnimation(int /*servedItems*/, float /*animationTime*/) {}

void TM_Order::EnableSuccess() {
    if (itemsLeft.empty()) success_ = true;
}

void TM_Order::OrderMinigameIsFinishedSuccess(TM_Operative* servingOperative, std::vector<Item*> minigame) {
    _orderMinigameComplete = true;
    success_ = true;
    HandleMinigameService(true);
    OnMinigameOrderFinished(servingOperative, minigame);
}

void TM_Order::OrderMinigameIsFinishedFailed(TM_Operative* /*servingOperative*/, std::vector<Item*> /*minigame*/) {
    _orderMinigameComplete = true;
    success_ = false;
    HandleMinigameService(false);
}

void TM_Order::HandleMinigameService(bool minigameSuccess) { CompleteOrder(minigameSuccess, false); }

void TM_Order::OnMinigameOrderFinished(TM_Operative* /*servingOperative*/, const std::vector<Item*>& /*minigame*/) {}

engine::Routine TM_Order::WaitBubbleCheck(std::shared_ptr<bool> /*alive*/) { co_return; }

void TM_Order::StartMinigameItem(TM_Operative* /*servingOperative*/, Item* /*item*/) {}

bool TM_Order::ItemsHaveMinigame() const {
    return std::any_of(itemsLeft.begin(), itemsLeft.end(), [](const engine::Weak<Item>& i) { return IsMinigame(i.Get()); });
}

int TM_Order::GetItemCount(const Item* item) const {
    return static_cast<int>(std::count_if(itemsLeft.begin(), itemsLeft.end(), [item](const engine::Weak<Item>& i) { return item && i.Get() == item; }));
}

bool TM_Order::ContainsItemName(const std::string& itemName) const {
    return std::any_of(allItems_.begin(), allItems_.end(), [&itemName](const engine::Weak<Item>& i) { return i && i->GetGameObject().Name() == itemName; });
}

void TM_Order::CompleteOrder(bool success, bool /*minigameServed*/) {
    if (complete_) return;
    complete_ = true;
    active_ = false;
    success_ = success;
    if (TM_OrderManager* registry = registry_.Get()) registry->RemoveOrder(this);
    TM_Customer* owner = customer.Get();
    TM_OrderTarget* target = owner ? owner->OrderTarget() : nullptr;
    const Root::ROOT_PlayerProfile* profile = Root::ROOT_PlayerProfile::Current();
    const std::string location = profile ? Root::ROOT_PlayerProfile::GetLocationNameFromLevelName(profile->CurrentLevel()) : "";
    ModelShell().OrderComplete(*this, success, target, location);
    if (success) {
        if (TimelineEventORDER* event = owner ? owner->orderEvent.Get() : nullptr) ModelShell().CountSuccess(*event);
    } else if (target && target->cleanable) {
        bool minigameLeft = false;
        for (const auto& item : itemsLeft) minigameLeft = minigameLeft || IsMinigame(item.Get());
        if (minigameLeft) target->SetDirty(true);
    }
    if (owner && bubbleType == Root::Bubble::BubbleType::Fill)
        owner->satisfactionDropSpeed = ModelShell().SatisfactionDropSpeed(owner->GenericName, owner->GetGameObject(), owner->satisfactionDropSpeed);
}

void TM_Order::EarnBonuses() {
    TM_Customer* owner = customer.Get();
    TM_OrderTarget* target = owner ? owner->OrderTarget() : nullptr;
    TM_ModelShell& shell = ModelShell();
    engine::GameObject* source = target ? &target->GetGameObject() : nullptr;
    Root::ROOT_BalanceManager* balance = Balance();
    auto number = [balance](const char* name) { return balance ? balance->GetValueFloat(name, 0) : 0.0f; };
    if (_giveFullOrderBonus) shell.EarnBonus(BonusType::FullOrder, "Full order", static_cast<int>(number("fullOrderBonus")), source);
    if (target && target->giveQuickServiceBonus && IsFullOrder && timer <= number("quickServiceTime"))
        shell.EarnBonus(BonusType::QuickService, "Quick Service", static_cast<int>(number("quickServiceBonus")), source);
    const float tip = balance && target ? balance->GetValueForObject("tipForOrder", target->GetGameObject()) : 0.0f;
    // The tip's fraction is dropped: 2.9 earns 2.
    if (tip > 0) shell.EarnBonus(BonusType::TipForOrder, "Tip", static_cast<int>(tip), source);
    if (target && target->giveInARowBonus) shell.CheckSeriesBonus(InteractionType::Service, source);
}

std::string TM_Order::ToString() const {
    std::string text = "ORDER:";
    for (const auto& item : itemsLeft)
        if (const Item* it = item.Get()) text += " " + it->GetGameObject().Name();
    return text;
}

}  // namespace TimeManagement
