#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "story/PathWalker.h"

namespace Root {
class Bubble;
class BubbleSpeaker;
}  // namespace Root

namespace TimeManagement {

class Item;

// A worker of a time-management level; a level has at most one per role.
class TM_Operative : public Root::PathWalker {
public:
    enum class Role { Main = 0, Helper1 = 1, Helper2 = 2, Helper3 = 3 };
    static constexpr int kMaxInventorySize = 7;

    // An item assembled in several steps, shown in a compound bubble.
    class Compound {
    public:
        engine::Weak<Root::Bubble> CurrentBubble;
        engine::Weak<Root::BubbleSpeaker> CurrentBubbleSpeaker;
        bool ShouldBubbleBeClosed = false;

        // Clears ShouldBubbleBeClosed and hides the speaker's bubble, else the stored one.
        void HideCompoundBubble();
    };

    // One held item; the list index is its inventory slot.
    struct InventoryItem {
        engine::Weak<Item> item;
    };

    Role role = Role::Main;
    bool ignoreIdleAnimation = false;
    std::vector<InventoryItem> _inventory;
    Compound CurrentCompound;
    engine::Weak<Root::BubbleSpeaker> bubbleSpeaker;
    float _idleMinTreshold = 5;
    float _idleMaxTreshold = 10;
    // The next Idle skips the ambient animation once.
    bool IgnoreNextAmbient = false;

    int InventorySize() const { return inventorySize_; }
    int InventoryCount() const { return static_cast<int>(_inventory.size()); }
    // From the start of a target until the worker goes idle.
    bool IsBusy() const { return isBusy_; }
    // Operatives keep moving when the level freezes the actors.
    bool IsFreezable() const override { return false; }

    // Inventory size, idle thresholds and walking speed from the balance data.
    void Init();
    // Not busy; a helper walks to its home place ("Helper<n> Home") when it is not there,
    // otherwise the ambient animation plays.
    void Idle() override;
    // Stops the blinking of the walk target and the walk, then plays "ambient" once.
    void Halt() override;
    // A size outside 0..kMaxInventorySize is reported ("INVENTORY bad inventory size") and
    // clamped, so no inventory is negative or larger than the HUD's slots.
    virtual void SetInventorySize(int size);

private:
    // The home place's target of a helper, or null.
    Root::ROOT_PathTarget* HomeTarget() const;

    int inventorySize_ = 0;
    bool isBusy_ = false;
};

}  // namespace TimeManagement
