#pragma once
#include "engine/core/Weak.h"
#include "story/PathWalker.h"

namespace Root {
class Bubble;
class BubbleSpeaker;
}  // namespace Root

namespace TimeManagement {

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
        void HideCompoundBubble() {}  // TODO(model0)
    };

    Role role = Role::Main;
    bool ignoreIdleAnimation = false;
    Compound CurrentCompound;

    int InventorySize() const { return inventorySize_; }
    // Operatives keep moving when the level freezes the actors.
    bool IsFreezable() const override { return false; }

    void Init() {}  // TODO(model0)
    void Idle() override {}  // TODO(model0)
    void Halt() override {}  // TODO(model0)
    // Kept between 0 and kMaxInventorySize.
    virtual void SetInventorySize(int /*size*/) {}  // TODO(model0)

private:
    int inventorySize_ = 0;
};

}  // namespace TimeManagement
