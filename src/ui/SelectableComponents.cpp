#include "engine/scene/ComponentRegistry.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "ui/FlyingSelectionFrame.h"
#include "ui/InputEnums.h"
#include "ui/Popup.h"
#include "ui/SelectableButton.h"
#include "ui/SelectableCheckbox.h"
#include "ui/SelectableMap.h"
#include "ui/SelectableScrollRect.h"
#include "ui/SelectableSlider.h"
#include "ui/SelectableSlot.h"
#include "ui/SelectableSlotSelector.h"
#include "ui/Slider.h"
#include "ui/UiComponents.h"

namespace Root {

void RegisterSelectableComponents() {
    auto& r = engine::ComponentRegistry::Global();
    r.Register<SelectableObject>("SelectableObject")
        .Field("FrameTargetRect", &SelectableObject::FrameTargetRect)
        .Field("DontRequireVisibility", &SelectableObject::DontRequireVisibility)
        .Field("AutoSelect", &SelectableObject::AutoSelect)
        .Field("DontRequireSelect", &SelectableObject::DontRequireSelect);
    r.Register<SelectableButton>("SelectableButton")
        .Base<SelectableObject>()
        .Field("_button", &SelectableButton::_button)
        .Field("interactionButtons", &SelectableButton::interactionButtons)
        .Field("directionButtons", &SelectableButton::directionButtons);
    r.Register<SelectableCheckbox>("SelectableCheckbox").Base<SelectableObject>();
    r.Register<SelectableScrollRect>("SelectableScrollRect")
        .Base<SelectableObject>()
        .Field("_scrollSpeed", &SelectableScrollRect::_scrollSpeed);
    r.Register<SelectableSlider>("SelectableSlider")
        .Base<SelectableObject>()
        .Field("numberOfSteps", &SelectableSlider::numberOfSteps);
    r.Register<SelectableSlot>("SelectableSlot")
        .Field("selectableObjects", &SelectableSlot::selectableObjects)
        .Field("accessor", &SelectableSlot::accessor);
    r.Register<SelectableSlotSelector>("SelectableSlotSelector");
    r.Register<SelectableMap>("SelectableMap")
        .Field("initialSlot", &SelectableMap::initialSlot)
        .Field("currentSlot", &SelectableMap::currentSlot)
        .Field("gameplayMap", &SelectableMap::gameplayMap)
        .Field("mainGameplayMap", &SelectableMap::mainGameplayMap)
        .Field("slots", &SelectableMap::slots)
        .Field("_allowSelectionOutsideMap", &SelectableMap::_allowSelectionOutsideMap)
        .Field("_closeButton", &SelectableMap::_closeButton)
        .Field("_parentPopup", &SelectableMap::_parentPopup)
        .Field("onCloseAction", &SelectableMap::onCloseAction)
        .Field("onCloseButton", &SelectableMap::onCloseButton)
        .Field("_slotSelector", &SelectableMap::_slotSelector);
    r.Register<FlyingSelectionFrame>("FlyingSelectionFrame");
}

}  // namespace Root
