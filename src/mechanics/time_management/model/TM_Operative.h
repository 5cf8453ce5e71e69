#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "story/PathWalker.h"
#include "ui/ROOT_FlyingObject.h"

namespace Root {
class Bubble;
class BubbleSpeaker;
class ROOT_PathTarget;
}  // namespace Root

namespace TimeManagement {

class Item;
class OperativeTarget;
class TM_ServicePoint;

// A worker of a time-management level; a level has at most one per role. Taps only queue
// targets in its schedule; it walks to them one after the other, works at each and goes idle
// when the queue is empty. What each queued target will put into its hands is predicted
// ("ghost" items), so makers can choose recipes for later taps and the HUD can show them.
// Helpers carry nothing: what they pick up goes to the main worker.
class TM_Operative : public Root::PathWalker {
public:
    enum class Role { Main = 0, Helper1 = 1, Helper2 = 2, Helper3 = 3 };
    // The inventory view has this many slot views; a larger inventory could not be shown.
    static constexpr int kMaxInventorySize = 7;

    // One held or predicted item; for held items the list index is the slot.
    struct InventoryItem {
        engine::Weak<Item> item;
        bool used = false;           // claimed by a queued recipe
        bool temporaryBusy = false;  // already counted while an order gathers its items
        bool inCooker = false;       // the predicted item still has to go through a cooker
        // For a compound predicted item: the intermediate products still to be made, in order.
        std::vector<engine::Weak<Item>> receipeSteps;
        // The flight to its slot; while it exists the item is still arriving.
        engine::Weak<Root::ROOT_FlyingObject> flyingItem;
        bool isUnderRemove = false;  // the player is throwing it away
        float timeLeftToRemove = 0;
        float _inventorySlotNumber = 0;

        void SetInventorySlotNumber(float slot) { _inventorySlotNumber = slot; }
        bool IsArriving() const { return flyingItem.IsAlive(); }
    };
    using Ghost = std::shared_ptr<InventoryItem>;

    // One queued tap; several events may share one predicted item (the steps of a compound).
    struct Event {
        engine::Weak<OperativeTarget> operativeTarget;
        Ghost ghostItem;
    };

    // An item assembled in several steps at several makers, shown in a compound bubble.
    class Compound {
    public:
        std::vector<engine::Weak<Item>> _compoundIngredients;  // the maker items used so far
        engine::Weak<Root::Bubble> CurrentBubble;
        engine::Weak<Root::BubbleSpeaker> CurrentBubbleSpeaker;
        // Close the bubble once the predicted item's last recipe step is made.
        bool ShouldBubbleBeClosed = false;

        bool CompoundInProcess() const { return compoundInProcess_; }
        // The stored bubble is active, or the stored speaker has an active bubble.
        bool IsBubbleShown() const;
        // Clears ShouldBubbleBeClosed and hides the speaker's bubble, else the stored one.
        void HideCompoundBubble();
        void HideBubbleAndClearSelection();
        void ClearBubbleSelection();
        void StartCompound();
        void FinishCompound();
        void AddIngredient(Item* item);
        // Every ingredient taken from a stocker's maker takes one from that stock (unless
        // it destocks by itself) and refreshes its display.
        void DecrementStockers();

    private:
        bool compoundInProcess_ = false;
    };

    // --- Scene fields and state ---
    Role role = Role::Main;
    // The intermediate product of the compound being assembled; only Virtual items.
    engine::Weak<Item> virtualItem;
    std::vector<InventoryItem> _inventory;  // in pick-up order
    std::vector<Ghost> _inventoryGhosts;    // in prediction order
    std::vector<Event> _schedule;           // index 0 is next
    Event _currentEvent;                    // kept after it finishes until the next starts
    float _idleMinTreshold = 5;
    float _idleMaxTreshold = 10;
    engine::Weak<OperativeTarget> currentInteractiontarget;
    engine::Weak<Root::BubbleSpeaker> bubbleSpeaker;
    // Held by a cooker or a go-to minigame: the next target waits unless the call breaks or
    // ignores the lock.
    bool targetLock = false;
    bool ignoreIdleAnimation = false;
    // The next Idle skips the ambient animation once.
    bool IgnoreNextAmbient = false;
    // While set, neither a change of target nor handing an ingredient to a cooker hides the
    // speech bubble.
    bool IsSpeedup = false;
    Compound CurrentCompound;

    int InventorySize() const { return inventorySize_; }
    int InventoryCount() const { return static_cast<int>(_inventory.size()); }
    // From the start of a target until the worker goes idle.
    bool IsBusy() const { return isBusy_; }
    // Operatives keep moving when the level freezes the actors.
    bool IsFreezable() const override { return false; }

    // --- Scheduling ---
    // Queues a tap (redirected to the register for a customer waiting to pay), predicts what
    // it will put into the hands and, with checkTargets, starts it when not busy.
    void AddTarget(OperativeTarget* target, bool addAsFirst, bool breakLock, bool ignoreLock, bool insertGhostItem,
                   bool checkTargets);
    // Starts the next queued target, or goes idle when none is left.
    void CheckTargets(bool breakLock, bool ignoreLock, bool removeGhostItem);
    // Removes every queued event of that target.
    void DeleteTargetFromSchedule(OperativeTarget* target);
    // Queued, or the current walk target.
    bool HasTargetInSchedule(const OperativeTarget* target) const;
    bool HasyAnyTargetInSchedule() const { return !_schedule.empty(); }
    // The current event's target.
    OperativeTarget* GetInitTarget() const;
    // A queued maker, or the current one unless it is checkTarget, takes the item as input.
    bool IsGonnaUseItemElsewhere(const Item* item, const OperativeTarget* checkTarget) const;
    // Walking to a target, and the walk target's maker or a queued one makes the item.
    bool HasItemInSchedule(const Item* item) const;
    void EventSucceded();
    // Releases every claim and drops every predicted item.
    void EventFailed(bool shouldHideCompound);
    bool TargetUsesStorySpeed(const Root::ROOT_PathTarget* target) const;
    // A despawned service point that is the walk target is dropped and the queue goes on.
    void OnTargetServicePointDespawn(TM_ServicePoint* servicePoint);

    // --- Inventory (a helper's adds, removes and questions answer for the main worker) ---
    void AddInventoryItem(Item* item);
    // Position below 0: the first piece of the item; else that slot when it is under removal.
    void RemoveInventoryItem(Item* item, int removePosition);
    void RefreshInventoryItems();
    // With checkDuplicats only pieces not yet counted are found, and the one found is marked.
    bool HasInventoryItem(Item* item, bool checkDuplicats);
    int GetItemCount(const Item* item) const;
    // -1 when absent or for no item.
    int GetItemIndexInInventory(const Item* item) const;
    // The first held item not in the list; else the list's first item; none for an empty list.
    Item* GetFirstInventoryItemNotInList(const std::vector<Item*>& list) const;
    int GetFirstIndexOfInventoryItemNotInList(const std::vector<Item*>& list) const;
    // Some item of the list is held or predicted.
    bool HasItemFromList(const std::vector<Item*>& list) const;
    void RefreshBusyItems();
    // View slot index: held items first, then predicted ones (always shown as ghosts).
    Item* GetItemData(int index, bool& isGhost, bool& isUnderRemove, float& timeLeftToRemove) const;
    void SetItemOnUnderRemove(int slot);
    void SetItemRemovableTimeLeft(int slot, float time);
    // A size outside 0..kMaxInventorySize is reported ("INVENTORY bad inventory size") and
    // clamped to the slot views that exist, so no inventory is negative or cannot be shown.
    virtual void SetInventorySize(int size);

    // --- Predicted items and the compound ---
    void AddGhostItem(Item* item);
    // The first predicted item holding the recipe's input, else the last one; null when none.
    Ghost GetProperInventoryGhost(const ItemMaker::Recipe& recipe) const;
    Item* GetLastGhost() const;
    // Claims a held, else a predicted, unclaimed piece of the item for one queued recipe.
    bool TryUseGhostItem(Item* item);
    bool HasInventoryGhostItem(const Item* item) const;
    bool IsGettingItem(const Item* item) const;
    void SetFlyingItem(Item* item, Root::ROOT_FlyingObject* flight);
    void ResetFlyingItem(Item* item);
    void SetVirtualItem(Item* item);

    // --- Life ---
    // Inventory size, idle thresholds and walking speed from the balance data; listens for
    // despawned service points.
    void Init();
    // Not busy; a helper walks to its home place ("Helper<n> Home") when it is not there,
    // otherwise the ambient animation plays; during gameplay the idle flourishes start.
    void Idle() override;
    // Stops the blinking of the walk and queued targets and the walk, empties the queue and
    // plays "ambient" once; predicted items and inventory are kept.
    void Halt() override;
    // Plays "idle" then "ambient" at a random moment between the two thresholds, again and
    // again, while a gameplay timeline plays.
    engine::Routine IdleAnimationRoutine();
    // "no" looped for the global work time; a target runs it when its job predicts failure.
    engine::Routine NoNoReaction();
    void StopIdleAnimation();

private:
    // The home place's target of a helper, or null.
    OperativeTarget* HomeTarget() const;
    // The main worker for a helper, itself otherwise (null when a helper has none).
    TM_Operative* Carrier();
    const TM_Operative* Carrier() const;
    void PredictItem(OperativeTarget& target, Event& event, bool insertGhostItem);
    void RemoveGhost(const Ghost& ghost);
    // The ambient step of Idle (skipped once after IgnoreNextAmbient).
    void AmbientStep();
    // The end of Idle: the idle flourishes during gameplay, then OperativeIdle.
    void FinishIdle();

    int inventorySize_ = 0;
    bool isBusy_ = false;
    bool hasCurrentEvent_ = false;
    bool listensToDespawns_ = false;
    engine::RoutineHandle idleRoutine_;
};

}  // namespace TimeManagement
