#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Root {
class SelectableObject;
}

namespace TimeManagement {

class Item;

// One slot of the inventory strip: shows a held, predicted or leaving item, and throws a
// held item away after a short countdown when tapped.
class ItemView : public engine::Component {
public:
    static constexpr float kRemoveTime = 0.75f;

    engine::Weak<engine::Button> _button;
    engine::Weak<engine::Image> cancelMark;
    engine::Weak<engine::GameObject> _itemObject;
    engine::Weak<engine::Image> _itemObjectImage;
    engine::Sprite _transparentSprite;

    Item* CurrentItem() const { return _currentItem.Get(); }
    bool IsGhost() const { return _isGhost; }
    bool IsUnderRemove() const { return _isUnderRemove; }
    int SlotNumber() const { return _slotNumber; }
    bool InventoryIsRemovingItem() const { return _removeRoutine.IsRunning(); }

    void Awake() override;
    void Start() override;
    void Init(int slotNumber, std::function<void()> onItemRemovedAction);
    void Refresh(Item* it, bool ghost, bool isUnderRemove, float timeLeftToRemove);
    // The tap: starts the countdown unless the slot is predicted, already leaving, or a
    // tutorial chain runs.
    void RemoveInventoryItem();
    engine::Routine RemoveItemRoutine();
    engine::Routine ContinueRemovingItem(float timeLeft);
    void RemoveCurrentItem();
    // A new item needs the slot now.
    void ForceRemoveItem();
    void EnableCancelMark();
    void Clear();
    void StopRemoving();
    static void DoPulse(engine::GameObject* object, float time);
    void CreateItemObject();

private:
    // Counts timeLeft down each frame into the worker's item, then removes it.
    engine::Routine CountDown(float timeLeft);

    engine::Weak<Item> _currentItem;
    bool _isGhost = false;
    bool _isUnderRemove = false;
    engine::Weak<Root::SelectableObject> _selectableObject;
    std::function<void()> _onItemRemovedAction;
    int _slotNumber = 0;
    engine::RoutineHandle _removeRoutine;
};

}  // namespace TimeManagement
