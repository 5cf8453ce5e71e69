#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/model/TM_Operative.h"

namespace Root {
class BubbleSpeaker;
class PathWalker;
}  // namespace Root

namespace TimeManagement {

class Item;
class MinigameLauncher;
class ServiceCondition;
class Stageable;
class TM_Customer;
class TM_Mechanics;
class TM_OrderTarget;

// The worker's side of an order target, on the same object: on a worker's arrival it serves
// the waiting customer with the carried items, cleans the dirty place, bills a customer
// paying here, sends the worker on to the register, or refuses.
class TM_ServicePoint : public OperativeTarget {
public:
    struct ItemOperativePair {
        engine::Weak<Item> item;
        TM_Operative::Role operativeRole = TM_Operative::Role::Main;
    };
    // A short exchange shown while serving.
    struct Dialogue {
        bool wasUsed = false;
        bool operativeFirst = true;
        std::vector<std::string> operativeTexts;
        std::vector<std::string> customerTexts;
    };

    std::vector<Dialogue> dialogues;
    bool _hideBubbleImmediately = false;
    bool destroyAfterClean = false;
    bool autoBill = true;
    TM_Operative::Role cleaner = TM_Operative::Role::Main;
    std::string workAnimation = "work";
    std::string cleanAnimation = "clean";
    std::string customerBeingServedAnimation = "ambient";
    bool giveInARowBonus = true;
    std::vector<ItemOperativePair> customItemsForOperatives;
    engine::Weak<TM_OrderTarget> orderTarget;
    engine::Weak<TM_Customer> customer;
    engine::Weak<TM_ServicePoint> cleaningServicePointParent;
    std::vector<engine::Weak<ServiceCondition>> _serviceConditions;
    bool _customerItemsServed = false;
    engine::Weak<Root::BubbleSpeaker> bubbleSpeaker;
    std::map<const Item*, TM_Operative::Role> CustomItemsForOperatives;
    bool CurrentServiceHasMinigame = false;
    bool ServiceAnimating = false;

    bool DestroyAfterClean() const { return destroyAfterClean; }
    bool AutoBill() const { return autoBill; }
    TM_Operative::Role Cleaner() const { return cleaner; }
    // The running cleaning, if any.
    bool IsCleaning() const { return currentInteraction_.IsRunning(); }

    // Finds the conditions, the stageable, the bubble speaker and the order target on the
    // object and builds CustomItemsForOperatives.
    void Start() override;
    // A worker arrived. A visit while the point is working already ends at once, so the
    // worker goes on with its queue.
    void Interact(Root::PathWalker* walker, std::function<void()> onFinish) override;
    // Every service condition on the object is met (true without any).
    bool CheckIfConditionsMet() const;
    // The service: a launcher's minigame, the work time or a dialogue, then the items.
    virtual engine::Routine Interaction(TM_Operative* operative, std::function<void()> onFinish, TM_Mechanics* mechanics);
    // Raises StartOrderService and starts handing the worker's items to the order.
    virtual void Serve(TM_Operative* operative);
    void ServeCustomer(TM_Operative* operative, const std::vector<Item*>& itemsToServe);
    void OnLastItemServeAction(TM_Operative* operative, const std::vector<Item*>& itemsToServe);
    void AnimateService(const std::vector<Item*>& itemsToServe);
    // Ticks the item in the customer's bubble and in the target's own bubble.
    void AnimateDeliveryItem(Item* item);
    void CheckItem(Item* item) { AnimateDeliveryItem(item); }
    void StopServiceAnimation();
    // The customer pays here with the cash sound.
    void Bill(Root::PathWalker* walker, std::function<void()> onFinish);
    // With autoBill, an unpaid customer is marked paid without effects.
    bool TryAutoBill();
    engine::Routine GoToCheckout(TM_Operative* operative, std::function<void()> onFinish);
    engine::Routine NoNo(TM_Operative* operative, std::function<void()> onFinish);
    engine::Routine Clean(Root::PathWalker* walker, std::function<void()> onFinish);
    // Cleaning without a worker; a running cleaning is stopped and its continuation run once.
    void SelfClean(bool& keySetterRemoved, std::function<void()> onFinish);
    void OnCleanFinish(InteractionType bonusInteractionType, std::function<void()> onFinish);
    // "operativeCleanTime" for the cleaning parent's object when set, else for this one.
    virtual float GetCleaningTime() const;
    // The checkout register when a customer paying there is waiting and autoBill is set;
    // otherwise this point.
    virtual OperativeTarget* GetTarget();
    MinigameLauncher* TryGetMinigame() const;
    // The first dialogue not yet used, or null.
    Dialogue* GetAutoDialog();
    void OnMinigameFinish() { CurrentServiceHasMinigame = false; }
    // The first order item with a custom worker role.
    bool HasCustomOperativeForAnyItemInOrder(const std::vector<Item*>& orderItems, Item*& item) const;
    // The role that must serve item; Main when it has none.
    TM_Operative::Role CustomOperativeFor(const Item* item) const;
    void SetCustomer(TM_Customer* who);
    void SetCleaningServicePointParent(TM_ServicePoint* parent);

protected:
    // The dialogue of the current service: by the customer's index, else the first unused
    // one when the customer takes one automatically; null for none.
    Dialogue* ChooseDialogue();
    // The exchange of a dialogue; translate looks each text up in the language manager.
    engine::Routine PlayDialogue(Dialogue* dialogue, TM_Operative* operative, bool translate);
    engine::Routine Deliver(TM_Operative* operative);
    // Cleaning's end on the target: clean, the next customer called, a keyed target's key
    // returned and the target removed. True when a key went back to its stocker.
    bool FinishCleaning(bool alwaysHideBubble);

    Stageable* stageable_ = nullptr;
    engine::RoutineHandle currentInteraction_;
    engine::RoutineHandle currentAnimation_;
    std::function<void()> _currentOnCleanFinishAction;
};

}  // namespace TimeManagement
