#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Reach.h"
#include "engine/core/Weak.h"
#include "framework/BaseTimeline.h"

namespace TimeManagement {

class TM_Customer;

// The mechanic's side of the gameplay script: turns the time-management keywords into events
// and holds the level open while a customer is still being served. Every event of the script
// is a component on this object, so clearing it clears the script.
class TM_Timeline : public Mechanics::BaseTimeline {
public:
    using CustomerList = std::vector<engine::Weak<TM_Customer>>;

    // --- The story timeline's calls ---
    // Forwarded for an outro only: the leftover customers go.
    void SkipToBreak(bool startNextTimeline, bool ignoreBreaks) override;
    // True when no customer is active.
    bool Finished() const override;
    // The script's last block is done and no customer is active: collects the leftovers.
    void OnFinish() override;
    void OnClear(bool cleanNow) override;
    void OnSkip() override;
    void OnFail(Mechanics::BaseGameplayCore* mainGameplay, bool& goalCompleted,
                std::map<Root::ROOT_COMMON_PaymentPopupGoal, bool>& goals) override;
    void OnClearSpawnedActor(engine::GameObject* actor) override;
    // The time-management keywords; an empty #event extends the ORDER made just before.
    std::shared_ptr<Root::TimelineEvent> CreateEvent(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row,
                                                     const std::string& actorTimelineId, int rowIndex) override;
    void NotFinished() override {}
    // Opens the in-game menu's day-end popup, when the menu has one.
    void OnEndLevelPlayed() override;
    void Start() override;

    // --- The model's and the ORDER events' calls ---
    // Listed once at most.
    void TryAddActiveCustomer(TM_Customer* customer);
    void RemoveActiveCustomer(TM_Customer* customer);
    // Each adds the object's TM_Customer when the object is alive and carries one.
    void TryAddSpawnedCustomer(engine::GameObject* customer);
    void TryAddLeavingCustomer(engine::GameObject* customer);
    void TryAddLeftoverCustomer(engine::GameObject* customer);
    void TryRemovingLeavingCustomer(engine::GameObject* customer);
    // Destroys every live leaving customer and empties the list (also when gameplay is skipped).
    void DestroyLeavingCustomers();

    const CustomerList& ActiveCustomers() const { return _activeCustomers; }
    bool IsActiveCustomer(const TM_Customer* customer) const;

    // Per customer timeline id ("#" included): the index of its last queued order the script reached.
    std::map<std::string, int> CustomerQueuedOrderPlayed;
    // Every customer the script created or turned into one; on clear those that may go are destroyed.
    CustomerList SpawnedCustomers;
    // Followers that are themselves customers, collected when the script finishes.
    CustomerList LeftoverCustomers;
    // Customers on their way out; they do not hold the level.
    CustomerList LeavingCustomers;

    // Makes timeline the level's gameplay timeline (Reach<TM_Timeline>()); ignored while a live
    // one is held, so a second timeline cannot take over.
    static void Hold(TM_Timeline* timeline);

private:
    void ExtendPreviousOrder(Root::ROOT_Timeline& timeline, const Root::TimelineSheetRow& row);
    void CheckScriptEnd(const Root::ROOT_Timeline& timeline);

    CustomerList _activeCustomers;
    engine::Weak<Root::ROOT_Timeline> checkedScript_;
};

}  // namespace TimeManagement

namespace Root {

// The level's gameplay timeline, the one that started first; null while there is none.
template <>
struct Lookup<TimeManagement::TM_Timeline> {
    static TimeManagement::TM_Timeline* Find();
};

}  // namespace Root
