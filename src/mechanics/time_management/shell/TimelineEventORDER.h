#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/TimelineEvent.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
}

namespace Root {
class TimelineSheetRow;
}

namespace TimeManagement {

class CustomerTarget;
class TM_Customer;
class TM_OrderTarget;
class TM_StoryCustomer;

// One ORDER row: brings a customer (and the people with it) into the level, chooses the order
// target, hands over the orders it will place one after another and sends it walking. It
// stays the customer's orderEvent and answers its questions until the customer is gone.
class TimelineEventORDER : public Root::TimelineEvent {
public:
    using ItemQueue = std::deque<std::string>;

    // Reads the row: actor (a Customers group or a name), place text ("TABLE(rnw=2) & CASH"),
    // followers, the #arg list with "&" between orders, the row's text and its "#" id.
    void Init(const std::string& actorName, const std::string& placeText, const std::vector<std::string>& followers,
              const ItemQueue& orderList, const std::string& text, const std::string& customerTimelineId) {
        (void)actorName; (void)placeText; (void)followers; (void)orderList; (void)text; (void)customerTimelineId;
    }  // TODO(order)

    bool Skipable() const override { return {}; }  // TODO(order)
    bool TryPrepareForPlay() override { return {}; }  // TODO(order)
    void Play() override {}  // TODO(order)
    void NotPlay() override {}  // TODO(order)
    void Skip() override {}  // TODO(order)
    void OnUpdate() override {}  // TODO(order)

    // A later row of the same customer (or an empty-#event row): one more order.
    void Extend(const Root::TimelineSheetRow& row) { (void)row; }  // TODO(order)
    // A scene object named as the category wins; else the category's targets by the fit rules.
    TM_OrderTarget* GetOrderTarget(const std::string& category, int groupSize) {
        (void)category; (void)groupSize;
        return {};
    }  // TODO(order)
    static std::vector<TM_OrderTarget*> GetTargetsInCategory(const std::string& category) {
        (void)category;
        return {};
    }  // TODO(order)
    // The order list split at "&"; at least one (maybe empty) queue.
    std::vector<ItemQueue> GetOrderSequence() const { return {}; }  // TODO(order)
    // The items of the next renewed order.
    ItemQueue GetOrderFromSequence() const { return {}; }  // TODO(order)
    bool Renewable() const { return {}; }  // TODO(order)
    bool IsFactory() const { return {}; }  // TODO(order)
    bool IsQueuedOrder() const { return {}; }  // TODO(order)
    bool Factory() const { return _factory; }
    bool RenewableFlag() const { return _renewable; }
    int SuccessLimit() const { return _successLimit; }
    int SuccessCount() const { return _successCount; }
    CustomerTarget* SpawnPoint() const { return {}; }  // TODO(order)
    int GetGroupSize() const { return {}; }  // TODO(order)
    void Success() {}  // TODO(order)
    void IncreaseSuccessLimit() {}  // TODO(order)
    void DecreaseSuccessLimit() {}  // TODO(order)
    void SetCustomerKey(const std::string& itemName) { (void)itemName; }  // TODO(order)
    void RemoveCustomerFromActiveList() {}  // TODO(order)
    static float GetInitialSatisfaction(TM_OrderTarget* target) {
        (void)target;
        return {};
    }  // TODO(order)
    // A queued row reached by the script: records its index for the customer's timeline id.
    void EnqueueOrder() {}  // TODO(order)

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

protected:
    // Makes (object null) or turns object into this event's customer.
    virtual TM_Customer* SpawnCustomer(const std::string& actorName, engine::GameObject* object) {
        (void)actorName; (void)object;
        return {};
    }  // TODO(order)
    virtual void SpawnFollowers() {}  // TODO(order)

    std::vector<std::string> _followers;
    engine::Weak<TM_StoryCustomer> _storyCustomer;
    bool _renewable = false;
    bool _factory = false;
    float _factoryTimer = 0;
    int _successLimit = 0;
    int _successCount = 0;
};

}  // namespace TimeManagement
