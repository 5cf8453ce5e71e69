#include "mechanics/time_management/model/TM_Order.h"

#include "core/BonusType.h"
#include "core/FindCached.h"
#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "mechanics/framework/ROOT_BalanceManager.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "mechanics/time_management/shell/TM_BalanceManager.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_Managers.h"
#include "mechanics/time_management/shell/TimelineEventORDER.h"
#include "progress/ROOT_PlayerProfile.h"

namespace TimeManagement {

namespace {

Root::ROOT_BalanceManager* Balance() {
    static Root::FindSlot<Root::ROOT_BalanceManager> slot;
    return Root::FindCached(slot);
}

bool IsMinigame(const Item* item) { return item && item->type == Item::ItemType::Minigame; }

}  // namespace

TM_Order::TM_Order() : registry_(TM_Managers::OrderManager()) { Register(); }

TM_Order::TM_Order(TM_OrderManager* registry) : registry_(registry) { Register(); }

TM_Order::~TM_Order() {
    if (TM_OrderManager* registry = registry_.Get()) registry->RemoveOrder(this);
}

void TM_Order::Register() {
    if (TM_OrderManager* registry = registry_.Get()) {
        registry->AddOrder(this);
        ++registry->orderCount;
    }
}

void TM_Order::Populate(const std::deque<std::string>& groups) {
    TM_LevelManager* level = TM_Managers::LevelManager();
    Populate(groups, [level](const std::string& group) { return level ? level->GetOrderItem(group) : nullptr; });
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
    allItems_.emplace_back(item);
}

void TM_Order::Renew() {
    TM_Customer* owner = customer.Get();
    TimelineEventORDER* event = owner ? owner->orderEvent.Get() : nullptr;
    if (!event) {
        Root::ROOT_DebugManager::LogError("Order cannot renew without its script event: " + ToString());
        return;
    }
    TM_LevelManager* level = TM_Managers::LevelManager();
    Renew(event->GetOrderFromSequence(), [level](const std::string& group) { return level ? level->GetOrderItem(group) : nullptr; });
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
}

void TM_Order::CompleteOrder(bool success, bool /*minigameServed*/) {
    if (complete_) return;
    complete_ = true;
    active_ = false;
    success_ = success;
    if (TM_OrderManager* registry = registry_.Get()) registry->RemoveOrder(this);
    TM_Customer* owner = customer.Get();
    TM_OrderTarget* target = owner ? owner->OrderTarget() : nullptr;
    if (TM_EventManager* events = TM_Managers::EventManager()) {
        events->OnOrderComplete(this, success);
        const Root::ROOT_PlayerProfile* profile = Root::ROOT_PlayerProfile::Current();
        const std::string location = profile ? Root::ROOT_PlayerProfile::GetLocationNameFromLevelName(profile->CurrentLevel()) : "";
        events->OnOrderCompleteOnLocation(this, success, target, location);
    }
    if (success) {
        if (TimelineEventORDER* event = owner ? owner->orderEvent.Get() : nullptr) event->Success();
    } else if (target && target->cleanable) {
        bool minigameLeft = false;
        for (const auto& item : itemsLeft) minigameLeft = minigameLeft || IsMinigame(item.Get());
        if (minigameLeft) target->SetDirty(true);
    }
    if (owner && bubbleType == Root::Bubble::BubbleType::Fill)
        if (TM_BalanceManager* balance = TM_Managers::BalanceManager())
            owner->satisfactionDropSpeed = balance->GetSatisfactionDropSpeed(owner->GenericName, &owner->GetGameObject());
}

void TM_Order::EarnBonuses() {
    TM_Customer* owner = customer.Get();
    TM_OrderTarget* target = owner ? owner->OrderTarget() : nullptr;
    TM_LevelManager* level = TM_Managers::LevelManager();
    TM_GameplayCore* core = level ? level->TM_MainGameplay() : nullptr;
    if (!core) return;
    engine::GameObject* source = target ? &target->GetGameObject() : nullptr;
    Root::ROOT_BalanceManager* balance = Balance();
    auto number = [balance](const char* name) { return balance ? balance->GetValueFloat(name, 0) : 0.0f; };
    if (_giveFullOrderBonus) core->EarnBonus(BonusType::FullOrder, "Full order", static_cast<int>(number("fullOrderBonus")), 1, source);
    if (target && target->giveQuickServiceBonus && IsFullOrder && timer <= number("quickServiceTime"))
        core->EarnBonus(BonusType::QuickService, "Quick Service", static_cast<int>(number("quickServiceBonus")), 1, source);
    const float tip = balance && target ? balance->GetValueForObject("tipForOrder", target->GetGameObject()) : 0.0f;
    // The tip's fraction is dropped: 2.9 earns 2.
    if (tip > 0) core->EarnBonus(BonusType::TipForOrder, "Tip", static_cast<int>(tip), 1, source);
    if (target && target->giveInARowBonus) core->CheckSeriesBonus(InteractionType::Service, source);
}

std::string TM_Order::ToString() const {
    std::string text = "ORDER:";
    for (const auto& item : itemsLeft)
        if (const Item* it = item.Get()) text += " " + it->GetGameObject().Name();
    return text;
}

}  // namespace TimeManagement
