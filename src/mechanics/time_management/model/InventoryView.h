#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/TM_Operative.h"

namespace engine {
class Transform;
}

namespace TimeManagement {

class Item;
class ItemView;

// The HUD's strip of the main worker's inventory: every frame its slot views show the held
// items, the predicted ones half opaque, and empty slots transparent. A spare view past the
// inventory size makes room for the level's hidden critter.
class InventoryView : public engine::Component {
public:
    TM_Operative::Role operativeRole = TM_Operative::Role::Main;
    engine::Weak<engine::Transform> critterParent;
    engine::Weak<engine::GameObject> itemsParentObject;
    // In slot order; each one's object is named "Slot_0" + its 1-based number.
    std::vector<engine::Weak<ItemView>> itemViews;
    bool inventoryVertical = false;

    TM_Operative* Operative() const { return operative.Get(); }
    bool ShowCritter() const { return showCritter; }
    int InventorySize() const { return inventorySize; }
    bool Activated() const { return activated; }

    // Every slot view off; not activated.
    void Init();
    // Every slot view hides its cancel mark.
    void Clear();
    void SetOrientation(bool vertical) { inventoryVertical = vertical; }
    // The worker set its inventory size: set up, animate, refresh, then refresh every frame.
    void Activate();
    // Takes the worker and its size (no more than the slot views there are), shows that
    // many slot views and the critter slot when views are left over.
    void SetUp();
    void PlayActivateAnimations();
    void Refresh();
    void Update() override;
    // The first shown slot whose removal counts down, or null.
    ItemView* GetItemViewIsRemovingItem() const;
    // The first shown slot that is empty or holds the prediction of it.
    ItemView* GetFreeSlotForItem(Item* it);
    // The first shown slot holding slotItem, or null.
    ItemView* GetSlotWithItem(Item* slotItem) const;
    // Stops every slot's removal countdown.
    void StopAllRemovals();

    engine::Routine LagRefresh();
    // Scales x and y linearly to the destination over the real-time duration (z 0).
    engine::Routine ScaleRoutine(engine::Transform* target, engine::Vec2 destination, float duration);

private:
    // The slot views that exist and are shown: at most the inventory size.
    int ShownSlots() const;

    engine::Weak<TM_Operative> operative;
    bool showCritter = false;
    int inventorySize = 0;
    bool activated = false;
    // The running opening punch and where the slots rest without it: a punch started over
    // another would take the shaken place for their rest.
    uint64_t punch_ = 0;
    engine::Vec3 punchRest_;
};

}  // namespace TimeManagement
