#pragma once
#include <deque>
#include <string>

#include "core/BonusType.h"

namespace engine {
class GameObject;
}

namespace Root {
class BubbleSpeaker;
class ROOT_Timeline;
}  // namespace Root

namespace TimeManagement {

class CustomerTarget;
class Item;
class Stageable;
class TM_Customer;
class TM_Operative;
class TM_Order;
class TM_OrderManager;
class TM_OrderTarget;
class TimelineEventORDER;
enum class InteractionType : int;

// What the gameplay model asks of the mechanic's shell: its registry, level manager, gameplay
// timeline and core, the script's ORDER events, the balance and the event bus. The shell
// includes the model, so the model reaches it only through this; the shell installs its
// implementation at start-up. Without one (a bare world) each call does nothing and finds
// nothing.
class TM_ModelShell {
public:
    virtual ~TM_ModelShell() = default;
    static TM_ModelShell* Current();
    // Null uninstalls; the caller keeps the shell alive while it is installed.
    static void Set(TM_ModelShell* shell);

    // --- Registry and level ---
    virtual TM_OrderManager* OrderManager() { return nullptr; }
    // A random available item of the order group, or null.
    virtual Item* GetOrderItem(const std::string& /*group*/) { return nullptr; }
    // The level's despawn spot for customers without a target: the forced one when set, else
    // the plain one; null when the level has neither.
    virtual CustomerTarget* GlobalDespawn() { return nullptr; }
    // Lists or unlists a customer's or follower's object as walking out.
    virtual void SetGoingToDespawn(engine::GameObject& /*object*/, bool /*going*/) {}
    virtual Root::ROOT_Timeline* GameplayTimeline() { return nullptr; }

    // --- Gameplay timeline ---
    virtual void AddActiveCustomer(TM_Customer& /*customer*/) {}
    virtual void SetLeavingCustomer(engine::GameObject& /*customer*/, bool /*leaving*/) {}
    // The index of the last queued order the script released for this timeline id, or -1.
    virtual int QueuedOrderPlayed(const std::string& /*timelineId*/) { return -1; }

    // The customer leaves its ORDER event's list of active customers.
    virtual void RemoveFromActiveList(TM_Customer& /*customer*/) {}

    // --- The script's ORDER event of a customer ---
    virtual void CountSuccess(TimelineEventORDER& /*event*/) {}
    // The item groups of the event's next renewed order.
    virtual std::deque<std::string> NextOrderSequence(TimelineEventORDER& /*event*/) { return {}; }

    // --- Gameplay core and balance ---
    // Adds a paying customer's value to the level score.
    virtual void AddScore(TM_Customer& /*customer*/) {}
    virtual void EarnBonus(BonusType /*type*/, const std::string& /*label*/, int /*points*/, engine::GameObject* /*source*/) {}
    virtual void CheckSeriesBonus(InteractionType /*type*/, engine::GameObject* /*source*/) {}
    // The customer group's drop speed, else the object's balance value.
    virtual float SatisfactionDropSpeed(const std::string& /*group*/, engine::GameObject& /*customer*/, float current) { return current; }

    // --- Event bus ---
    virtual void CustomerPaid(TM_Customer& /*customer*/) {}
    virtual void CustomerHeartsChange(TM_Customer& /*customer*/, int /*hearts*/) {}
    // OrderComplete and OrderCompleteOnLocation.
    virtual void OrderComplete(TM_Order& /*order*/, bool /*success*/, TM_OrderTarget* /*target*/, const std::string& /*location*/) {}
    virtual void CleanEvent(Root::BubbleSpeaker* /*speaker*/) {}
    virtual void OrderTargetSetDirty(TM_OrderTarget& /*target*/, bool /*dirty*/) {}
    virtual void StageableChanged(Stageable& /*stageable*/, int /*stageIndex*/) {}
    virtual void OperativeIdle(TM_Operative& /*operative*/) {}
    virtual void InventoryFull() {}
    virtual void ItemPicked(TM_Operative& /*operative*/, Item& /*item*/) {}

    // --- A customer's cycle: its actions on the bus and the script event behind it ---
    virtual void CustomerOrder(TM_Customer& /*customer*/) {}
    virtual void CustomerCheckout(TM_Customer& /*customer*/) {}
    // The event's order target for an order's category and a group of that size, or null.
    virtual TM_OrderTarget* EventOrderTarget(TimelineEventORDER& /*event*/, const std::string& /*category*/, int /*groupSize*/) {
        return nullptr;
    }
    // The event's customer carries the item of that name as its key (an empty name changes nothing).
    virtual void SetEventCustomerKey(TimelineEventORDER& /*event*/, const std::string& /*keyName*/) {}
};

// The shell a call reaches: the installed one, else one that does nothing.
TM_ModelShell& ModelShell();

}  // namespace TimeManagement
