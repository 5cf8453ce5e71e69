#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "mechanics/time_management/model/QueueTarget.h"
#include "story/BubbleOrderSource.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Root {
class BubbleSpeaker;
class PathWalker;
class ROOT_PathTarget;
}  // namespace Root

namespace TimeManagement {

class Follower;
class Item;
class OrderTerminal;
class TM_ServicePoint;

// Where customers pay after consuming.
enum class PaymentType { AtDesk = 0, Here = 1, Auto = 2, None = 3 };

// The place a customer (or group) is sent to for one order; the head of its queue. It hands
// the customer the routine of each of its actions (the customer runs them on itself), owns
// the place's dirty state and switches its scene objects as the visit goes on.
class TM_OrderTarget : public QueueTarget, public Root::IBubbleOrderTarget {
public:
    enum class Type { Default = 0, Table = 1, ChangingRoom = 2, Boat = 3, HotelRoom = 4, Visit = 5, Funeral = 6, MeasureSpot = 7 };
    enum class SatisfactionMode { Drop = 0, Freeze = 1 };

    // A scene object switched on or off when the customer reaches one of its actions.
    struct ActionObject {
        enum class ActionType { Occupy = 0, Think = 1, Order = 2, Consume = 3, Checkout = 4, Release = 5, StoryCustomerRelease = 6 };

        engine::Weak<engine::GameObject> actionObject;
        bool _activeOnInit = false;
        ActionType _actionType = ActionType::Occupy;
        bool _setAsActive = false;
        float delay = 0;  // seconds of game time
        bool doIfNoOrdersLeft = true;
        bool doOnForcedLeave = true;

        bool ActiveOnInit() const { return _activeOnInit; }
        ActionType GetActionType() const { return _actionType; }
        bool SetAsActive() const { return _setAsActive; }
        float Delay() const { return delay; }
        bool DoIfNoOrdersLeft() const { return doIfNoOrdersLeft; }
        bool DoOnForcedLeave() const { return doOnForcedLeave; }
    };
    // Switched when the walking customer's next node is the target's.
    struct OnWalkInAction {
        engine::Weak<engine::GameObject> onWalkInObject;
        bool _setAsActive = false;
        bool SetAsActive() const { return _setAsActive; }
    };
    // Shown when one of the named items (any item when the list is empty) is served.
    struct ObjectActivatedByItem {
        engine::Weak<engine::GameObject> objectToSetActive;
        std::vector<std::string> activatingItems;  // item object names
        engine::GameObject* ObjectToSetActive() const { return objectToSetActive.Get(); }
        const std::vector<std::string>& ActivatingItems() const { return activatingItems; }
    };
    struct CustomConsumeTimePair {
        float customConsumeTime = 0;
        std::string itemName;
        float CustomConsumeTime() const { return customConsumeTime; }
        const std::string& ItemName() const { return itemName; }
    };

    TM_OrderTarget();
    ~TM_OrderTarget() override;

    // --- Scene fields ---
    engine::Weak<Root::BubbleSpeaker> bubbleSpeaker;  // found at set-up when unset
    bool useBubblePoint = true;
    engine::Weak<CustomerTarget> spawnPoint;
    engine::Weak<CustomerTarget> despawnPoint;
    engine::Weak<CustomerTarget> forcedDespawnPoint;  // where a forced leave goes, when set
    // Set from the level's order-target sheet: calls nobody and is skipped by target choice.
    bool locked = false;
    PaymentType paymentType = PaymentType::AtDesk;
    bool isDirty = false;
    bool isBeingCleaned = false;
    // The target stays reserved by its customer after it moves on (kept as virtualCustomer).
    bool stayOccupied = false;
    bool cleanable = false;
    engine::Weak<engine::SpriteRenderer> dirtySpriteRenderer;
    bool spriteSwapForDirty = false;
    engine::Sprite dirtySprite, cleanSprite;
    bool useDirtyBubblePoint = false;
    engine::Weak<engine::Transform> dirtyBubblePoint;
    float thinkDelay = 0;
    bool served = false;  // a simple service was completed
    SatisfactionMode satisfactionMode = SatisfactionMode::Drop;
    std::string beforeThinkAnimation = "ambient";
    std::string thinkAnimation = "thinkabout";
    std::string orderAnimation = "order";
    std::string consumeAnimation;  // empty: the customer's own per-item choice
    std::string afterConsumeAnimation = "ambient";
    std::string afterConsumeWalkAnimation;
    std::string storyCustomerNotServedAnimation = "ambient";
    std::string afterActionOperativeWorkAnimation = "ambient";
    bool useAfterConsumeAnimation = false;
    bool consumeEvenIfNotOccupiable = false;
    bool useCustomerMoodForAnimations = true;
    bool giveInARowBonus = true;
    bool giveQuickServiceBonus = true;
    bool ignoreByAllCleanBonus = false;
    bool addScoreForCleaning = false;
    bool dontPlayCashMachineSound = false;
    bool _dirtyOnInit = false;
    bool _animateFlyingItemOnClean = false;
    std::vector<engine::Weak<Item>> cleaningItems;
    engine::Weak<Item> cleaningItem;  // drawn when the target became dirty
    // At Init, number the depths of this target's queue.
    bool queueDestination = false;
    engine::Weak<TM_ServicePoint> servicePoint;  // found at set-up when unset
    bool stayConsumingOnFinish = false;
    bool stayedConsuming = false;
    bool renewableThinking = false;
    Type type = Type::Default;
    engine::Weak<OrderTerminal> terminal;
    engine::Weak<engine::Transform> autoServeFlyingTarget;
    std::vector<ActionObject> actionObjects;
    std::vector<OnWalkInAction> onWalkInActions;
    std::vector<ObjectActivatedByItem> objectsActivatedOnServe;
    std::vector<CustomConsumeTimePair> customConsumeTimePairs;
    std::vector<engine::Weak<Root::ROOT_PathTarget>> followerTargetsAfterRelease;
    bool customerIsUnderOperativesAction = false;
    bool _isOccupied = false;

    bool DirtyOnInit() const { return _dirtyOnInit; }
    bool AnimateFlyingItemOnClean() const { return _animateFlyingItemOnClean; }
    const std::vector<CustomConsumeTimePair>& CustomConsumeTimePairs() const { return customConsumeTimePairs; }
    bool IsOccupied() const { return _isOccupied; }

    // --- Set-up and level ---
    // Takes the service point and speaker of its object; outside this mechanic the target's
    // parent is switched off.
    void Start() override;
    // Prepares the target for a level.
    virtual void Init();
    // Makes the target dirty or clean as configured, at gameplay start.
    void InitOnGameplay();
    void InitActionObjects();

    // --- Customers and the queue ---
    void Reserve(TM_Customer* who) override;
    // The walker arrived: its customer goes on with its next action.
    void Interact(Root::PathWalker* walker, std::function<void()> onFinish) override;
    // Where an arriving customer should walk: the nearest free spot, this one included.
    CustomerTarget* GetCustomerTarget();
    // Calls waiting customers forward while a nearer spot is free.
    void CallCustomerFromQueue();
    // The items still missing from the current customer's order.
    std::vector<Item*> GetOrderItems() const override;

    // --- The customer's actions: each returns a new routine and starts nothing ---
    virtual engine::Routine Occupy();
    virtual engine::Routine Think();
    virtual engine::Routine Order();
    // The order step of story customers.
    virtual engine::Routine TimeoutOrder();
    virtual engine::Routine Consume();
    virtual engine::Routine ProceedToCheckout();
    virtual engine::Routine Checkout();
    // Waits out the bubble's check marks, then calls onFinish (not when the customer goes).
    engine::Routine WaitForOrderCheckAnimation(std::function<void()> onFinish);
    engine::Routine HandleOnWalkInObjects();
    engine::Routine DelayedActionObject(ActionObject actionObject);
    // Shown only to the current unpaid customer with a complete order (or when asked before)
    // and at least one heart.
    void ShowCheckoutBubble(TM_Customer* targetCustomer, bool checkoutBeforeComplete);

    // --- Leaving ---
    virtual TM_OrderTarget* GetCheckoutTarget();
    virtual void StayHereForCheckout();
    virtual void GoToCheckoutPoint();
    // Frees the target (kept by a stay-occupied customer) and calls the next customer.
    void TryRelease();
    void ForceRelease();
    void OnRenewableThinking();
    virtual void StandUp(Root::PathWalker* walker);
    virtual void FollowersRelease(const std::vector<engine::Weak<Follower>>& followers);
    virtual void VirtualStandUp(Root::PathWalker* walker);
    virtual void DisplayConsumeEffects(bool show);
    // Moves the target's parent, its customer and the followers by offset.
    void Translate(engine::Vec3 offset);

    // --- Dirty state ---
    virtual void SetDirty(bool dirty);

    // --- Items and scene objects ---
    virtual void ActivateObjectsByItems(const std::vector<Item*>& items);
    void ResetObjectsSetByItems();
    std::vector<ActionObject> GetActionObjectsByActionType(ActionObject::ActionType type) const;
    void HandleActionObjects(ActionObject::ActionType type);

    // --- Action workers busy with the customer ---
    void OnActionTargetPostPlay();
    void OnActionTargetPostPlayFinish(const std::string& currentAnimation);

    // Its own speaker gives the tip place of its customers' bubbles.
    // (the one found at set-up, else the one on its object).
    Root::BubbleSpeaker* TargetBubbleSpeaker() const override;

protected:
    // The group plays name, with the mood suffix unless the target plays names as given.
    void GroupPlay(const std::string& name);
    // A balance value qualified by this target's object name.
    float BalanceForThis(const std::string& name, float fallback) const;
    // Which of the level's states lets a guest's countdown here run.
    enum class GuestClock { MainGameplay, NoMinigame, Always };
    // Waits seconds of the guest's active time (WaitActiveSeconds) while the guest and the place
    // remain: a frame counts while the guest moves and the clock runs.
    static engine::Routine WaitGuestSeconds(float seconds, engine::Weak<TM_OrderTarget> self, engine::Weak<TM_Customer> guest, GuestClock clock);
    // The consume time of the customer's order here: a custom one set by the served item,
    // else the (story) eat time of the target.
    float EatTime(TM_Customer* customer, bool useCustomTime) const;
    void ShowThoughtBubble(TM_Customer* customer);
    // The level's current timeline has finished all its events.
    static bool TimelineFinishedAllEvents();
};

}  // namespace TimeManagement
