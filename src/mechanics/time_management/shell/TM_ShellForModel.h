#pragma once
#include "mechanics/time_management/model/TM_ModelShell.h"

namespace TimeManagement {

// The shell's side of what the gameplay model asks (TM_ModelShell): each call goes to the
// registry's manager, the level's gameplay timeline and core, the ORDER event or the bus.
class TM_ShellForModel : public TM_ModelShell {
public:
    // Installs the one instance for the model (start-up).
    static void Install();

    TM_OrderManager* OrderManager() override;
    Item* GetOrderItem(const std::string& group) override;
    CustomerTarget* GlobalDespawn() override;
    void SetGoingToDespawn(engine::GameObject& object, bool going) override;
    Root::ROOT_Timeline* GameplayTimeline() override;

    void AddActiveCustomer(TM_Customer& customer) override;
    void SetLeavingCustomer(engine::GameObject& customer, bool leaving) override;
    int QueuedOrderPlayed(const std::string& timelineId) override;

    void RemoveFromActiveList(TM_Customer& customer) override;
    void CountSuccess(TimelineEventORDER& event) override;
    std::deque<std::string> NextOrderSequence(TimelineEventORDER& event) override;

    void AddScore(TM_Customer& customer) override;
    void EarnBonus(BonusType type, const std::string& label, int points, engine::GameObject* source) override;
    void CheckSeriesBonus(InteractionType type, engine::GameObject* source) override;
    float SatisfactionDropSpeed(const std::string& group, engine::GameObject& customer, float current) override;

    void CustomerPaid(TM_Customer& customer) override;
    void CustomerHeartsChange(TM_Customer& customer, int hearts) override;
    void OrderComplete(TM_Order& order, bool success, TM_OrderTarget* target, const std::string& location) override;
    void CleanEvent(Root::BubbleSpeaker* speaker) override;
    void OrderTargetSetDirty(TM_OrderTarget& target, bool dirty) override;
    void StageableChanged(Stageable& stageable, int stageIndex) override;
    void OperativeIdle(TM_Operative& operative) override;
    void InventoryFull() override;
    void ItemPicked(TM_Operative& operative, Item& item) override;

    void CustomerOrder(TM_Customer& customer) override;
    void CustomerCheckout(TM_Customer& customer) override;
    TM_OrderTarget* EventOrderTarget(TimelineEventORDER& event, const std::string& category, int groupSize) override;
    void SetEventCustomerKey(TimelineEventORDER& event, const std::string& keyName) override;
};

}  // namespace TimeManagement
