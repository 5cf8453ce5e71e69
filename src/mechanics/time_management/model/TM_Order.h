#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "story/Bubble.h"

namespace TimeManagement {

class Item;
class TM_Customer;
class TM_OrderManager;

// One order of a customer: the items it wants and those still missing. The customer owns
// it; the order manager lists it while it is open.
class TM_Order {
public:
    // Resolves an order group name into an item of the level, or null.
    using ItemLookup = std::function<Item*(const std::string& group)>;

    // Registers with the level's order manager.
    TM_Order();
    // Registers with registry (none: registers nowhere).
    explicit TM_Order(TM_OrderManager* registry);
    virtual ~TM_Order();
    TM_Order(const TM_Order&) = delete;
    TM_Order& operator=(const TM_Order&) = delete;

    engine::Weak<TM_Customer> customer;
    std::string orderTargetCategory;
    std::string orderKeyName;
    Root::Bubble::BubbleType bubbleType = Root::Bubble::BubbleType::Hearts;
    std::vector<engine::Weak<Item>> itemsLeft;
    float timer = 0;

    const std::vector<engine::Weak<Item>>& allItems() const { return allItems_; }
    bool Complete() const { return complete_; }
    bool Success() const { return success_; }
    bool Active() const { return active_; }
    int OrderSize() const { return orderSize_; }

    // Each group becomes an available item of the level; else the timeline error
    // "Item not available" names the group.
    void Populate(const std::vector<std::string>& /*groups*/) {}  // TODO(model0)
    void Populate(const std::vector<std::string>& /*groups*/, const ItemLookup& /*lookup*/) {}  // TODO(model0)
    void AddItem(Item* /*item*/) {}  // TODO(model0)
    // Refills from the event's next sequence, satisfaction 5, registered again.
    void Renew() {}  // TODO(model0)
    void Activate() {}  // TODO(model0)
    void Deactivate() {}  // TODO(model0)
    void CompleteOrder(bool /*success*/, bool /*minigameServed*/ = false) {}  // TODO(model0)
    // Full order, quick service, tip and in-a-row bonuses.
    void EarnBonuses() {}  // TODO(model0)
    virtual std::string ToString() const { return {}; }  // TODO(model0)

private:
    engine::Weak<TM_OrderManager> registry_;
    std::vector<engine::Weak<Item>> allItems_;
    bool complete_ = false;
    bool success_ = false;
    bool active_ = false;
    int orderSize_ = 0;
};

}  // namespace TimeManagement
