#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/TimelineEvent.h"
#include "engine/core/Weak.h"
#include "mechanics/time_management/shell/TM_OrderTargetChoice.h"

namespace engine {
class GameObject;
}

namespace Root {
class PathWalker;
class ROOT_PathTarget;
class TimelineSheetRow;
}

namespace TimeManagement {

class CustomerTarget;
class TM_Customer;
class TM_OrderTarget;
class TM_StoryCustomer;
class TM_Timeline;

// One ORDER row: brings a customer (and the people with it) into the level, chooses the order
// target, hands over the orders it will place one after another and sends it walking. It
// stays the customer's orderEvent and answers its questions until the customer is gone.
class TimelineEventORDER : public Root::TimelineEvent {
public:
    using ItemQueue = std::deque<std::string>;

    // Reads the row: actor (a Customers group or a name), place text ("TABLE(rnw=2) & CASH"),
    // followers, the #arg list with "&" between orders, the row's text and its "#" id.
    void Init(const std::string& actorName, const std::string& placeText, const std::vector<std::string>& followers,
              const ItemQueue& orderList, const std::string& text, const std::string& customerTimelineId);

    bool Skipable() const override;
    // Prepares the customer, its target and its orders; false for a queued order and on errors.
    bool TryPrepareForPlay() override;
    // Sends the customer and its followers to the target.
    void Play() override;
    // A queued order is recorded as reached.
    void NotPlay() override;
    void Skip() override;
    // The factory: a new customer once the last one is gone.
    void OnUpdate() override;

    // A later row of the same customer (or an empty-#event row): one more order.
    void Extend(const Root::TimelineSheetRow& row);
    // A scene object named as the category wins; else the category's targets by the fit rules.
    TM_OrderTarget* GetOrderTarget(const std::string& category, int groupSize);
    static std::vector<TM_OrderTarget*> GetTargetsInCategory(const std::string& category);
    // The order list split at "&"; at least one (maybe empty) queue.
    std::vector<ItemQueue> GetOrderSequence() const;
    // The items of the next renewed order.
    ItemQueue GetOrderFromSequence() const;
    // Only while the script still has events to play.
    bool Renewable() const;
    bool IsFactory() const;
    bool IsQueuedOrder() const { return !CustomerTimelineId.empty() && actor.empty(); }
    const std::vector<std::string>& Followers() const { return _followers; }
    int SuccessLimit() const { return _successLimit; }
    // The chosen target's spawn point, else the level's global one.
    CustomerTarget* SpawnPoint() const;
    int GetGroupSize() const { return static_cast<int>(_followers.size()) + 1; }
    void Success();
    void IncreaseSuccessLimit();
    void DecreaseSuccessLimit() { --_successLimit; }
    void SetCustomerKey(const std::string& itemName);
    // who: this event's customer when null (the customer model passes itself).
    void RemoveCustomerFromActiveList(TM_Customer* who = nullptr);
    static float GetInitialSatisfaction(TM_OrderTarget* target);
    // A queued row reached by the script: records its index for the customer's timeline id.
    void EnqueueOrder();

    // The customer's actor name after group expansion.
    std::string actor;
    std::vector<std::string> placeArray;
    std::string CustomerTimelineId;
    std::string Text;
    ItemQueue order;
    std::string customerGenericName;
    int groupSize = 1;
    engine::Weak<TM_Customer> customer;
    engine::Weak<TM_OrderTarget> orderTarget;
    // Sequence indexes of the orders later rows added; the customer holds the same list.
    std::shared_ptr<std::vector<int>> customerQueuedOrdersIndexes = std::make_shared<std::vector<int>>();
    bool ignoreHint = false;
    // The parameters of the place being read (first the first order's).
    std::map<std::string, std::string> placeParams;

    // A number the design leaves unbounded: "rnw" or "fac" without a readable count.
    static constexpr int kUnlimited = 99999;

protected:
    // The level's Customers sheet: a random member of the group, the name itself when it is
    // no group, "" when the group has no member.
    virtual std::string CustomerNameFor(const std::string& written) const;
    // Makes (object null) or turns object into this event's customer.
    virtual TM_Customer* SpawnCustomer(const std::string& actorName, engine::GameObject* object);
    virtual void SpawnFollowers();
    // "dlg": an integer is the dialogue option, any other text automatic dialogue.
    static void ApplyPlaceToCustomer(TM_Customer& who, const std::map<std::string, std::string>& place);
    // What the target choice needs to know of one target, as the model answers it.
    virtual TM_OrderTargetChoice::Candidate DescribeTarget(TM_OrderTarget& target) const;
    // A full target: the customer on its last queue place is sent away.
    virtual void MakeRoom(TM_OrderTarget& target);
    // The TM timeline on this event's object, else the registry's.
    TM_Timeline* Timeline() const;

    // A script error of this row: on the timeline's error channel and, with the sheet and its
    // line, as a warning that reaches the log in every build.
    void ReportRow(const std::string& message, const std::string& value) const;

    std::vector<std::string> _followers;
    engine::Weak<TM_StoryCustomer> _storyCustomer;
    bool _renewable = false;
    bool _factory = false;
    float _factoryTimer = 0;

private:
    void ReportBadActor(const std::string& written, const std::string& chosen, const std::string& customerTimelineId) const;
    // False when every item group asked for was unavailable: such a customer would wait for ever.
    bool MakeOrders(TM_Customer& who);
    // A preparation that failed after the customer was listed lets the level end without it.
    void AbandonCustomer(bool isNew);
    static void PutOnNode(engine::GameObject& object, const Root::ROOT_PathTarget& place, Root::PathWalker& walker);
    std::string Param(const std::string& name) const;
    std::string JoinedOrder() const;
    static float FactoryDelay();
    static float BalanceValue(const std::string& name, float fallback);
    int _successLimit = 0;
    int _successCount = 0;
};

}  // namespace TimeManagement
