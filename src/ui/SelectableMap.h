#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "ui/SelectableObject.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Root {

class Popup;
class SelectableSlot;
class SelectableSlotSelector;

// The slots of a slot-based screen (a map of level buttons, say). Buttons go to the current
// slot; moving between slots is the raycast selector's.
class SelectableMap : public engine::Component {
public:
    enum class OnCloseAction : int { None = 0, CloseParentPopup = 1, PlayContent = 2, PressOnCloseButton = 3 };

    engine::Weak<SelectableSlot> initialSlot;
    engine::Weak<SelectableSlot> currentSlot;
    bool gameplayMap = false;
    bool mainGameplayMap = false;
    std::vector<engine::Weak<SelectableSlot>> slots;
    bool _allowSelectionOutsideMap = true;
    bool _isActive = false;
    ActionButtonType _closeButton{};
    engine::Weak<Popup> _parentPopup;
    OnCloseAction onCloseAction = OnCloseAction::None;
    engine::Weak<engine::Component> _rectScroller;
    engine::Weak<engine::Button> onCloseButton;
    engine::Weak<SelectableSlotSelector> _slotSelector;

    bool Initialized() const { return _initialized; }
    bool AllowSelectionOutsideMap() const { return _allowSelectionOutsideMap; }
    bool IsActive() const { return _isActive; }

    // From the current slot; null / false without one.
    engine::GameObject* GetInteractionSceneObject(ActionButtonType button);
    bool HandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType);

    // Moving, opening and closing maps is done by the raycast selector and the screens that
    // own the map; these are kept for them and do nothing here.
    void Init() {}
    void Refresh() {}
    void HandleDirection(AxisDirection) {}
    void SelectSlotByDirection(AxisDirection) {}
    void CloseMap() {}
    void Activate() {}
    void Deactivate() {}

private:
    bool _initialized = false;
};

}  // namespace Root
