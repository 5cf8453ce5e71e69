#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "story/ROOT_TutorialTriggerEventManager.h"
#include "story/TutorialTriggerEvent.h"

namespace engine {
class GameObject;
}

namespace TimeManagement {

// Base of the mechanic's triggers: they listen to the mechanic's bus, not the hub.
class TM_TutorialTriggerEvent : public Root::TutorialTriggerEvent {
protected:
    // Adds handler to the bus's event and remembers how to leave it. Nothing without a bus.
    template <class... Args>
    void ListenOnBus(engine::Event<Args...> TM_EventManager::* event, std::type_identity_t<std::function<void(Args...)>> handler);
    // Fires once for every object to spotlight named like object (none: no fire).
    void FireForEachSpotlightNamed(const engine::GameObject* object);
    // The name of the first object to spotlight; empty when there is none.
    const std::string* FirstSpotlightName() const;
    // Assigns the bubble object under the first spotlight's name, then fires.
    void AssignAndFire(engine::GameObject* bubbleObject);
    static TM_EventManager* Bus();
};

// The mechanic's trigger factory: its own names first, the core's for every other name.
class TM_TutorialTriggerEventManager : public Root::ROOT_TutorialTriggerEventManager {
public:
    std::unique_ptr<Root::TutorialTriggerEvent> GetTutorialTriggerEventByName(const std::string& name) override;
    // The names the mechanic adds, in the order of its table.
    static const std::vector<std::string>& OwnNames();

    // "NewItemShown"
    class NewItemShownTutorialTriggerEvent : public TM_TutorialTriggerEvent {
    public:
        static inline const std::string Name = "NewItemShown";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        virtual void OnNewItemShown(Item* item);
    };

    // "CustomerPaid"
    class CustomerPaidTutorialTriggerEvent : public TM_TutorialTriggerEvent {
    public:
        static inline const std::string Name = "CustomerPaid";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        void OnCustomerPaid(TM_Customer* customer);
    };

    // "CleanEvent"
    class CleanActionTutorialTriggerEvent : public TM_TutorialTriggerEvent {
    public:
        static inline const std::string Name = "CleanEvent";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        void OnCleanEvent(Root::BubbleSpeaker* speaker);
    };

    // "OnCookerDone"
    class CookerDoneTutorialTriggerEvent : public TM_TutorialTriggerEvent {
    public:
        static inline const std::string Name = "OnCookerDone";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        void OnCookerChangeState(ItemCooker* cooker, ItemCookerState state, const CookerRecipe* recipe);
    };

    // "MLTransitionAnimationEnded"
    class MLAnimationTransitionEndedTutorialTriggerEvent : public TM_TutorialTriggerEvent {
    public:
        static inline const std::string Name = "MLTransitionAnimationEnded";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        virtual void OnMLTransitionAnimationEnded();
    };

    // "CustomersSatisfactionBelow": three customers strictly between 0 and the threshold.
    class CustomerHeartsChangedTutorialTriggerEvent : public TM_TutorialTriggerEvent {
    public:
        static inline const std::string Name = "CustomersSatisfactionBelow";
        static constexpr int CustomersNeeded = 3;
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        void OnCustomerHeartsChange(TM_Customer* customer, int hearts);
        // The threshold written in param, read the same in every locale; none when unreadable.
        std::optional<float> Threshold() const;
    };

    // "InventoryFull"
    class InventoryFullTutorialTriggerEvent : public TM_TutorialTriggerEvent {
    public:
        static inline const std::string Name = "InventoryFull";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        virtual void OnInventoryFull();
    };

    // "StockerChangedCount"
    class RestockerDecrementTutorialTriggerEvent : public TM_TutorialTriggerEvent {
    public:
        static inline const std::string Name = "StockerChangedCount";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        virtual void OnRestockerDecrement(TM_Stocker* stocker);
    };

    // "CritterShowed"
    class CritterShowedTutorialTriggerEvent : public TM_TutorialTriggerEvent {
    public:
        static inline const std::string Name = "CritterShowed";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        virtual void OnCritterShowed(Critter* critter);
    };

    // "ItemPicked": the main worker picked the item named by value.
    class ItemPickedTutorialTriggerEvent : public TM_TutorialTriggerEvent {
    public:
        static inline const std::string Name = "ItemPicked";
        void Init(Action onTrigger, const Root::TutorialData& data) override;
        // Assigns the bubble of the first active order that still wants the item, then fires.
        void Init(Action onTrigger, AssignObjectAction assignAction, const Root::TutorialData& data) override;
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        void OnItemPicked(TM_Operative* operative, Item* item);
        void OnItemPickedAndAssign(TM_Operative* operative, Item* item);

    protected:
        bool Matches(TM_Operative* operative, Item* item) const;
        std::function<void(TM_Operative*, Item*)> _targetTriggerAction;
    };

    // "OnCustomerCheckout"
    class CustomerCheckoutTutorialTriggerEvent : public TM_TutorialTriggerEvent {
    public:
        static inline const std::string Name = "OnCustomerCheckout";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        void OnCustomerCheckout(TM_Customer* customer);
    };

    // "OnOrderServed": any finished order with no value, else a successful one holding it.
    class OrderCompleteTutorialTriggerEvent : public TM_TutorialTriggerEvent {
    public:
        static inline const std::string Name = "OnOrderServed";
        void Init(Action onTrigger, const Root::TutorialData& data) override;
        // Assigns the bubble of the first active order still wanting the first spotlight's item.
        void Init(Action onTrigger, AssignObjectAction assignAction, const Root::TutorialData& data) override;
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        void OnOrderComplete(TM_Order* order, bool success);
        void OnOrderCompleteAndAssign(TM_Order* order, bool success);

    protected:
        bool Matches(TM_Order* order, bool success) const;
        std::function<void(TM_Order*, bool)> _targetTriggerAction;
    };

    // "OrderShown"
    class OrderShownTutorialTriggerEvent : public TM_TutorialTriggerEvent {
    public:
        static inline const std::string Name = "OrderShown";
        void Init(Action onTrigger, const Root::TutorialData& data) override;
        // Assigns the shown bubble when the order holds the first spotlight's item.
        void Init(Action onTrigger, AssignObjectAction assignAction, const Root::TutorialData& data) override;
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        void OnOrderShown(TM_Order* order, Root::Bubble* bubble);
        void OnOrderShownAndAssign(TM_Order* order, Root::Bubble* bubble);
        // One of all the order's items has the object name.
        static bool OrderContainsItem(const TM_Order* order, const std::string& itemName);

    protected:
        std::function<void(TM_Order*, Root::Bubble*)> _targetTriggerAction;
    };

    // "OnCookerStartCooking": the cooker named by value starts cooking.
    class CookerStartTutorialTriggerEvent : public TM_TutorialTriggerEvent {
    public:
        static inline const std::string Name = "OnCookerStartCooking";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        void OnCookerChangeState(ItemCooker* cooker, ItemCookerState state, const CookerRecipe* recipe);
    };
};

template <class... Args>
void TM_TutorialTriggerEvent::ListenOnBus(engine::Event<Args...> TM_EventManager::* event,
                                          std::type_identity_t<std::function<void(Args...)>> handler) {
    TM_EventManager* bus = Bus();
    if (!bus) return;
    const engine::Subscription s = (bus->*event).Add(std::move(handler));
    engine::Weak<TM_EventManager> weak(bus);
    KeepUnsubscriber([weak, event, s] {
        if (TM_EventManager* b = weak.Get()) (b->*event).Remove(s);
    });
}

}  // namespace TimeManagement
