#include "mechanics/time_management/shell/TM_ShellForModel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "mechanics/time_management/model/CustomerTarget.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_Customer.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/shell/TM_BalanceManager.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_Managers.h"
#include "mechanics/time_management/shell/TM_Timeline.h"
#include "mechanics/time_management/shell/TimelineEventORDER.h"
#include "core/ROOT_Timeline.h"

namespace TimeManagement {

void TM_ShellForModel::Install() {
    static TM_ShellForModel shell;
    TM_ModelShell::Set(&shell);
}

TM_OrderManager* TM_ShellForModel::OrderManager() { return TM_Managers::OrderManager(); }

Item* TM_ShellForModel::GetOrderItem(const std::string& group) {
    TM_LevelManager* level = TM_Managers::LevelManager();
    return level ? level->GetOrderItem(group) : nullptr;
}

CustomerTarget* TM_ShellForModel::GlobalDespawn() {
    TM_LevelManager* level = TM_Managers::LevelManager();
    if (!level) return nullptr;
    return level->globalForceDespawn ? level->globalForceDespawn.Get() : level->globalDespawn.Get();
}

void TM_ShellForModel::SetGoingToDespawn(engine::GameObject& object, bool going) {
    TM_LevelManager* level = TM_Managers::LevelManager();
    if (!level) return;
    auto& list = level->customersGoingToDespawn;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&object](const engine::Weak<engine::GameObject>& o) { return !o.IsAlive() || o.Get() == &object; }),
               list.end());
    if (going) list.emplace_back(&object);
}

Root::ROOT_Timeline* TM_ShellForModel::GameplayTimeline() {
    TM_LevelManager* level = TM_Managers::LevelManager();
    return level ? level->GameplayTimeline.Get() : nullptr;
}

void TM_ShellForModel::AddActiveCustomer(TM_Customer& customer) {
    if (TM_Timeline* timeline = TM_Managers::Timeline()) timeline->TryAddActiveCustomer(&customer);
}

void TM_ShellForModel::SetLeavingCustomer(engine::GameObject& customer, bool leaving) {
    TM_Timeline* timeline = TM_Managers::Timeline();
    if (!timeline) return;
    if (leaving) timeline->TryAddLeavingCustomer(&customer);
    else timeline->TryRemovingLeavingCustomer(&customer);
}

int TM_ShellForModel::QueuedOrderPlayed(const std::string& timelineId) {
    const TM_Timeline* timeline = TM_Managers::Timeline();
    if (!timeline) return -1;
    auto it = timeline->CustomerQueuedOrderPlayed.find(timelineId);
    return it == timeline->CustomerQueuedOrderPlayed.end() ? -1 : it->second;
}

// The event drives one customer: its list entry is that customer's.
void TM_ShellForModel::RemoveFromActiveList(TM_Customer& customer) {
    if (TimelineEventORDER* event = customer.orderEvent.Get()) event->RemoveCustomerFromActiveList();
}

void TM_ShellForModel::CountSuccess(TimelineEventORDER& event) { event.Success(); }

std::deque<std::string> TM_ShellForModel::NextOrderSequence(TimelineEventORDER& event) { return event.GetOrderFromSequence(); }

void TM_ShellForModel::AddScore(TM_Customer& customer) {
    if (TM_LevelManager* level = TM_Managers::LevelManager())
        if (TM_GameplayCore* core = level->TM_MainGameplay()) core->AddScore(&customer, true);
}

void TM_ShellForModel::EarnBonus(BonusType type, const std::string& label, int points, engine::GameObject* source) {
    if (TM_LevelManager* level = TM_Managers::LevelManager())
        if (TM_GameplayCore* core = level->TM_MainGameplay()) core->EarnBonus(type, label, points, 1, source);
}

void TM_ShellForModel::CheckSeriesBonus(InteractionType type, engine::GameObject* source) {
    if (TM_LevelManager* level = TM_Managers::LevelManager())
        if (TM_GameplayCore* core = level->TM_MainGameplay()) core->CheckSeriesBonus(type, source);
}

float TM_ShellForModel::SatisfactionDropSpeed(const std::string& group, engine::GameObject& customer, float current) {
    TM_BalanceManager* balance = TM_Managers::BalanceManager();
    return balance ? balance->GetSatisfactionDropSpeed(group, &customer) : current;
}

void TM_ShellForModel::CustomerPaid(TM_Customer& customer) {
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnCustomerPaid(&customer);
}

void TM_ShellForModel::CustomerHeartsChange(TM_Customer& customer, int hearts) {
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnCustomerHeartsChange(&customer, hearts);
}

void TM_ShellForModel::OrderComplete(TM_Order& order, bool success, TM_OrderTarget* target, const std::string& location) {
    TM_EventManager* events = TM_Managers::EventManager();
    if (!events) return;
    events->OnOrderComplete(&order, success);
    events->OnOrderCompleteOnLocation(&order, success, target, location);
}

void TM_ShellForModel::CleanEvent(Root::BubbleSpeaker* speaker) {
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnCleanEvent(speaker);
}

void TM_ShellForModel::OrderTargetSetDirty(TM_OrderTarget& target, bool dirty) {
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnOrderTargetSetDirty(&target, dirty);
}

void TM_ShellForModel::StageableChanged(Stageable& stageable, int stageIndex) {
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnStageableChanged(&stageable, stageIndex);
}

void TM_ShellForModel::OperativeIdle(TM_Operative& operative) {
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnOperativeIdle(&operative);
}

void TM_ShellForModel::InventoryFull() {
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnInventoryFull();
}

void TM_ShellForModel::ItemPicked(TM_Operative& operative, Item& item) {
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnItemPicked(&operative, &item);
}

void TM_ShellForModel::CustomerOrder(TM_Customer& customer) {
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnCustomerOrder(&customer);
}

void TM_ShellForModel::CustomerCheckout(TM_Customer& customer) {
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnCustomerCheckout(&customer);
}

TM_OrderTarget* TM_ShellForModel::EventOrderTarget(TimelineEventORDER& event, const std::string& category, int groupSize) {
    return event.GetOrderTarget(category, groupSize);
}

void TM_ShellForModel::SetEventCustomerKey(TimelineEventORDER& event, const std::string& keyName) { event.SetCustomerKey(keyName); }

}  // namespace TimeManagement
