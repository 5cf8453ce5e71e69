#pragma once
#include <deque>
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

    // Registers with the level's order manager (the shell's, TM_ModelShell).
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
    float timer = 0;  // seconds waited in the Order action since activation
    // Set by the first service: it brought every missing item (and more than one for the bonus).
    bool IsFullOrder = false;
    bool _giveFullOrderBonus = false;

    const std::vector<engine::Weak<Item>>& allItems() const { return allItems_; }
    bool Complete() const { return complete_; }
    bool Success() const { return success_; }
    bool Active() const { return active_; }
    int OrderSize() const { return orderSize_; }

    // Each group becomes an item of the level drawn by the level manager; a group with no
    // available item is reported as the timeline error "Item not available" and skipped.
    void Populate(const std::deque<std::string>& groups);
    void Populate(const std::deque<std::string>& groups, const ItemLookup& lookup);
    void AddItem(Item* item);
    // Refills from the script event's next sequence, satisfaction 5, open and registered again.
    void Renew();
    void Renew(const std::deque<std::string>& groups, const ItemLookup& lookup);
    // A fill-bubble order takes the target's simple-service drop speed and full patience.
    void Activate();
    void Deactivate();
    // Once: complete, inactive, out of the registry, the events raised; a success is counted
    // by the script event, a failure with a minigame item left dirties a cleanable target.
    void CompleteOrder(bool success, bool minigameServed = false);
    // Full order, quick service, tip and in-a-row bonuses through the gameplay core.
    void EarnBonuses();
    // "ORDER:" followed by " " and the name of each item left.
    virtual std::string ToString() const;

private:
    void Register();

    engine::Weak<TM_OrderManager> registry_;
    std::vector<engine::Weak<Item>> allItems_;
    bool complete_ = false;
    bool success_ = false;
    bool active_ = false;
    int orderSize_ = 0;
};

}  // namespace TimeManagement
