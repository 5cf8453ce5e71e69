#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "story/PathWalker.h"

namespace TimeManagement {

class CustomerTarget;
class Follower;
class Item;
class TM_Order;
class TM_OrderTarget;
class TimelineEventORDER;

// A character that visits a time-management level to be served.
class TM_Customer : public Root::PathWalker {
public:
    enum class Action { Occupy = 0, Think = 1, Order = 2, Consume = 3, ProceedToCheckout = 4, Checkout = 5, Leave = 6, Despawn = 7, ForcedLeave = 8 };
    enum class Mood { Happy = 0, Neutral = 1, Annoyed = 2, Angry = 3 };
    static constexpr float kMaxSatisfaction = 5;

    TM_Customer();
    ~TM_Customer() override;

    engine::Weak<CustomerTarget> currentTarget;
    TM_Order* order = nullptr;  // the order being played, one of orders
    std::vector<std::unique_ptr<TM_Order>> orders;
    std::vector<engine::Weak<Follower>> followers;
    bool paid = false;
    engine::Weak<TimelineEventORDER> orderEvent;
    float satisfaction = 3.4f;
    float satisfactionDropSpeed = 0.05f;
    Action nextAction = Action::Occupy;
    int dialogueOptionIndex = -1;
    bool ignoreHint = false;
    std::string walkAnimationToNextOrder;
    int currentOrderIndex = 0;
    std::vector<int> queuedOrdersIndexes;
    bool useAutoDialog = false;
    // The item the customer must be given first, or none.
    engine::Weak<Item> key;
    float thinkingTime = 0;
    // The satisfaction a Fill bubble shows.
    float onSimpleServiceSatisfaction = 0;
    std::string GenericName;

    const std::string& TimelineId() const { return timelineId_; }
    // The order target of currentTarget; none on a plain queue spot.
    TM_OrderTarget* OrderTarget() const { return {}; }  // TODO(model0)
    Action CurrentAction() const { return {}; }  // TODO(model0)
    // Orders not yet finished, the current one included.
    int OrdersLeft() const { return {}; }  // TODO(model0)
    int GroupSize() const { return {}; }  // TODO(model0)
    virtual bool CanDeleteCustomer() const { return {}; }  // TODO(model0)
    void SetSatisfaction(float /*value*/) {}  // TODO(model0)

    virtual void Init(float /*initialSatisfaction*/) {}  // TODO(model0)
    virtual void InstantLeave() {}  // TODO(model0)
    void Despawn() {}  // TODO(model0)
    std::vector<std::string> GetConsumeAnimations() const { return {}; }  // TODO(model0)
    void GoToOrderPoint(TM_OrderTarget* /*target*/, bool /*withFollowers*/ = true) {}  // TODO(model0)
    // Stores the id and listens for the gameplay timeline's released queued orders.
    void SetTimelineId(const std::string& /*id*/) {}  // TODO(model0)
    void Pay(bool /*playPaySound*/) {}  // TODO(model0)

protected:
    std::string timelineId_;
    engine::Subscription queuedSubscription_;
};

}  // namespace TimeManagement
