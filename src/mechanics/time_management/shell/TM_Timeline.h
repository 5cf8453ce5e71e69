#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "mechanics/framework/BaseTimeline.h"

namespace TimeManagement {

class TM_Customer;

// The mechanic's side of the gameplay script: turns the time-management keywords into events
// and holds the level open while a customer is still being served. Every event of the script
// is a component on this object, so clearing it clears the script.
class TM_Timeline : public Mechanics::BaseTimeline {
public:
    using CustomerList = std::vector<engine::Weak<TM_Customer>>;

    // --- The story timeline's calls ---
    void SkipToBreak(bool startNextTimeline, bool ignoreBreaks) override { (void)startNextTimeline; (void)ignoreBreaks; }  // TODO(order)
    // True when no customer is active.
    bool Finished() const override { return {}; }  // TODO(order)
    void OnFinish() override {}  // TODO(order)
    void OnClear(bool cleanNow) override { (void)cleanNow; }  // TODO(order)
    void OnSkip() override {}  // TODO(order)
    void OnFail(Mechanics::BaseGameplayCore* mainGameplay, bool& goalCompleted,
                std::map<Root::ROOT_COMMON_PaymentPopupGoal, bool>& goals) override {
        (void)mainGameplay; (void)goalCompleted; (void)goals;
    }  // TODO(order)
    void OnClearSpawnedActor(engine::GameObject* actor) override { (void)actor; }  // TODO(order)
    std::shared_ptr<Root::TimelineEvent> CreateEvent(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row,
                                                     const std::string& actorTimelineId, int rowIndex) override {
        (void)timeline; (void)row; (void)actorTimelineId; (void)rowIndex;
        return {};
    }  // TODO(order)
    void NotFinished() override {}  // TODO(order)
    void Start() override {}  // TODO(order)

    // --- The model's and the ORDER events' calls ---
    // Listed once at most.
    void TryAddActiveCustomer(TM_Customer* customer) { (void)customer; }  // TODO(order)
    void RemoveActiveCustomer(TM_Customer* customer) { (void)customer; }  // TODO(order)
    // Each adds the object's TM_Customer when the object is alive and carries one.
    void TryAddSpawnedCustomer(engine::GameObject* customer) { (void)customer; }  // TODO(order)
    void TryAddLeavingCustomer(engine::GameObject* customer) { (void)customer; }  // TODO(order)
    void TryAddLeftoverCustomer(engine::GameObject* customer) { (void)customer; }  // TODO(order)
    void TryRemovingLeavingCustomer(engine::GameObject* customer) { (void)customer; }  // TODO(order)
    // Destroys every live leaving customer and empties the list (also when gameplay is skipped).
    void DestroyLeavingCustomers() {}  // TODO(order)

    const CustomerList& ActiveCustomers() const { return _activeCustomers; }
    bool IsActiveCustomer(const TM_Customer* customer) const { (void)customer; return {}; }  // TODO(order)

    // Per customer timeline id ("#" included): the index of its last queued order the script reached.
    std::map<std::string, int> CustomerQueuedOrderPlayed;
    // Every customer the script created or turned into one; destroyed on clear.
    CustomerList SpawnedCustomers;
    // Followers that are themselves customers, collected when the script finishes.
    CustomerList LeftoverCustomers;
    // Customers on their way out; they do not hold the level.
    CustomerList LeavingCustomers;

private:
    CustomerList _activeCustomers;
};

}  // namespace TimeManagement
