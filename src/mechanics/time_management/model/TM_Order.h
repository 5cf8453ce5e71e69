#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "story/Bubble.h"

namespace engine {
class World;
}  // namespace engine

namespace TimeManagement {

class Item;
class TM_Customer;
class TM_Operative;
class TM_OrderManager;

// One order of a customer: the items it wants and those still missing. The customer owns
// it; the order manager lists it while it is open. Its routines are started by the service
// point, the item maker or the level manager; each ends quietly when the order is destroyed
// during a wait.
class TM_Order {
public:
    // Resolves an order group name into an item of the level, or null.
    using ItemLookup = std::function<Item*(const std::string& group)>;

    // Registers with the order manager of the world's level.
    explicit TM_Order(engine::World& world);
    // Registers with registry (none: registers nowhere).
    TM_Order(engine::World& world, TM_OrderManager* registry);
    virtual ~TM_Order();
    TM_Order(const TM_Order&) = delete;
    TM_Order& operator=(const TM_Order&) = delete;

    // Set by the first service: it brought every missing item (and more than one for the bonus).
    bool IsFullOrder = false;
    bool _giveFullOrderBonus = false;
    std::vector<engine::Weak<Item>> itemsLeft;
    // Items still to serve as the workers plan it.
    std::vector<engine::Weak<Item>> virtualItemsLeft;
    float timer = 0;  // seconds waited in the Order action since activation
    bool timeThresholdReached = false;  // listed among the registry's long-awaiting orders
    engine::Weak<TM_Customer> customer;
    bool _firstService = true;
    bool _orderMinigameComplete = false;
    std::string orderTargetCategory;
    std::string orderKeyName;
    Root::Bubble::BubbleType bubbleType = Root::Bubble::BubbleType::Hearts;

    const std::vector<engine::Weak<Item>>& allItems() const { return allItems_; }
    bool Complete() const { return complete_; }
    bool Success() const { return success_; }
    bool Active() const { return active_; }
    bool OrderHasMinigame() const { return orderHasMinigame_; }
    int OrderSize() const { return orderSize_; }

    // Each group becomes an item of the level drawn by the level manager; a group with no
    // available item is reported as the timeline error "Item not available" and skipped.
    void Populate(const std::deque<std::string>& groups);
    void Populate(const std::deque<std::string>& groups, const ItemLookup& lookup);
    // Appends to the items left, the planned items left and all items.
    void AddItem(Item* item);
    // Refills from the script event's next sequence, satisfaction 5, open and registered again.
    void Renew();
    void Renew(const std::deque<std::string>& groups, const ItemLookup& lookup);
    // A fill-bubble order takes the target's simple-service drop speed and full patience.
    void Activate();
    // Inactive, timer 0, out of the long-awaiting list.
    void Deactivate();
    // Shows the customer's bubble with the sprites of the items left.
    void DisplayOrderBubble();
    virtual void DisplayOrderBubble(Root::Bubble::BubbleType type);

    // --- Serving ---
    // Whether operative can serve now (see GetItemsToServe): not while a minigame item would
    // clash with a running one, not when nothing it has is wanted, and with nothing left only
    // the main worker; never twice while the customer is flagged as being served.
    bool CanBeServed(TM_Operative* servingOperative);
    // One of the servable items is a minigame and no minigame runs.
    bool CanPlayMinigame(TM_Operative* servingOperative);
    // The operative holds at least one item left.
    bool CheckIfOperativeHasItemsNeededForOrder(TM_Operative* servingOperative) const;
    // Each item left the operative holds, or that is a service or minigame item; with
    // removeAfterMatch the held ones leave its inventory (one each).
    std::vector<Item*> GetItemsToServe(TM_Operative* servingOperative, bool removeAfterMatch);
    // Hands the items over; decides the full order on the first service; without a minigame,
    // waits "orderBubbleCheckTime" (while items are left) and raises OrderService.
    engine::Routine Serve(TM_Operative* servingOperative, std::vector<Item*> itemsToServe);
    // One item leaves the items left (a minigame item starts its launcher instead).
    void ServeItem(TM_Operative* servingOperative, Item* item);
    // A flying item from a maker arrived (one step).
    engine::Routine AutoServeItem(TM_Operative* servingOperative, Item* item, bool singleItemService, std::function<void()> onServeEnd);
    void ServeVirtualItem(Item* item);
    void RemoveItemsLeft(Item* item);
    // Completes with success when nothing is left, else shows the bubble again; an open
    // order lets the customer's patience fall again.
    void HandleServiceResult();
    // After serving: hearts, bonuses on success, "orderBubbleCheckTime", then onServeEnd.
    engine::Routine AnimateService(std::vector<Item*> itemsToServe, std::function<void()> onServeEnd);
    void HandleServiceHeartAnimation(int servedItems, float animationTime);
    // Success when nothing is left.
    void EnableSuccess();

    // --- Minigame items ---
    void RefreshMinigameAtributes() { _orderMinigameComplete = false; }
    bool OrderMinigameFinished() const { return _orderMinigameComplete; }
    void OrderMinigameIsFinishedSuccess(TM_Operative* servingOperative, std::vector<Item*> minigame);
    // A normal customer's cleanable target gets dirty and the customer leaves by force.
    void OrderMinigameIsFinishedFailed(TM_Operative* servingOperative, std::vector<Item*> minigame);
    void HandleMinigameService(bool minigameSuccess);
    void OnMinigameOrderFinished(TM_Operative* servingOperative, const std::vector<Item*>& minigame);

    // --- End ---
    // Once: complete, inactive, out of the registry, the events raised; a success is counted
    // by the script event, a failure with a minigame item left dirties a cleanable target.
    void CompleteOrder(bool success, bool minigameServed = false);
    // Full order, quick service, tip and in-a-row bonuses through the gameplay core.
    void EarnBonuses();
    // No longer counted as complete (a side objective takes the order back); the order still
    // ended once, so a later CompleteOrder raises nothing until the order is renewed.
    void FailOrder() { complete_ = false; }

    // --- Queries ---
    // Some item left is a minigame item.
    bool ItemsHaveMinigame() const;
    int GetItemCount(const Item* item) const;
    // Some ordered item has that object name.
    bool ContainsItemName(const std::string& itemName) const;
    // "ORDER:" followed by " " and the name of each item left.
    virtual std::string ToString() const;

private:
    void Register();
    // Counts down "orderBubbleCheckTime" minus 0.05 s in frames in which the customer is
    // active and the main gameplay is current.
    engine::Routine WaitBubbleCheck(std::shared_ptr<bool> alive);
    void StartMinigameItem(TM_Operative* servingOperative, Item* item);
    // A minigame item with a launcher starts it (now, or when the running one ends): true.
    bool ServeMinigameItem(TM_Operative* servingOperative, Item* item);
    // The kind's first delivery to a customer: delivered, no longer flying.
    void NoteDelivered(Item* item);
    bool ServicePointServesMinigame() const;
    Root::Bubble* CustomerBubble() const;

    engine::World& world_;  // the level whose context it asks
    engine::Weak<TM_OrderManager> registry_;
    std::vector<engine::Weak<Item>> allItems_;
    bool complete_ = false;
    // Set by CompleteOrder, cleared only by Renew: every play of an order ends once.
    bool ended_ = false;
    bool success_ = false;
    bool active_ = false;
    bool orderHasMinigame_ = false;
    int orderSize_ = 0;
    // Read by routines after each wait: false once the order is destroyed.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace TimeManagement
