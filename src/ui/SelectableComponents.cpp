/*
 * Makes the selectable UI components known to the global component registry and teaches the field
 * system to read and write two nested structs as JSON. Each FieldCodec specialisation pairs a Read
 * and a Write over the same keys, and RegisterSelectableComponents names the components and the
 * members exposed as fields. The specialisations stand above that function because C++ requires
 * them to be declared before a use that would instantiate the general template.
 */
#include "engine/io/JsonFile.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/Button.h"
#include "ui/Checkbox.h"
#include "ui/FlyingSelectionFrame.h"
#include "ui/InputEnums.h"
#include "ui/Popup.h"
#include "ui/SelectableButton.h"
#include "ui/SelectableButtonGroup.h"
#include "ui/SelectableCheckbox.h"
#include "ui/SelectableMap.h"
#include "ui/SelectableScrollRect.h"
#include "ui/SelectableSlider.h"
#include "ui/SelectableSlot.h"
#include "ui/SelectableSlotSelector.h"
#include "ui/SelectableStation.h"
#include "ui/Slider.h"
#include "ui/UiComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Selectable.h"

namespace engine {

// {"interactionButton": {"ref": ..}, "actionType": 2, "hintMatch": {"ref": ..}}
template <>
struct FieldCodec<Root::SelectableButtonGroup::ButtonGroupElement> {
    using Element = Root::SelectableButtonGroup::ButtonGroupElement;
    // A missing key is no error: its member keeps the value it had before the call. For example,
    // {"actionType": 2} alone reads the type, leaves both references as they were and returns true
    // when the type reads well.
    static bool Read(const nlohmann::json& j, Element& v, LoadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error("expects {\"interactionButton\": .., \"actionType\": .., \"hintMatch\": ..}, got " + JsonFile::Preview(j));
            return false;
        }
        // Each Read call stands left of && ok, so a failed field does not short-circuit the ones
        // after it: if interactionButton fails, actionType and hintMatch are still read, and the
        // false in ok survives to the return.
        bool ok = true;
        if (j.contains("interactionButton"))
            ok = FieldCodec<Weak<Button>>::Read(j["interactionButton"], v._interactionButton, ctx) && ok;
        if (j.contains("actionType")) ok = FieldCodec<Root::ActionButtonType>::Read(j["actionType"], v._actionType, ctx) && ok;
        if (j.contains("hintMatch")) ok = FieldCodec<Weak<RectTransform>>::Read(j["hintMatch"], v._hintMatch, ctx) && ok;
        return ok;
    }
    // Emits all three keys, though Read accepts any subset. The marker held by CurrHint is runtime
    // state and is not written, so it does not survive a save.
    static nlohmann::json Write(const Element& v, SaveContext& ctx) {
        return {{"interactionButton", FieldCodec<Weak<Button>>::Write(v._interactionButton, ctx)},
                {"actionType", FieldCodec<Root::ActionButtonType>::Write(v._actionType, ctx)},
                {"hintMatch", FieldCodec<Weak<RectTransform>>::Write(v._hintMatch, ctx)}};
    }
};

// {"interactionObject": {"ref": ..}, "controllerHintPlaceTransform": {"ref": ..}, "customInteractionButton": 0}
template <>
struct FieldCodec<Root::SelectableStation::Interaction> {
    using Interaction = Root::SelectableStation::Interaction;
    // Works like the codec above: anything but an object is reported through ctx with a preview of
    // the value, and then v is left untouched.
    static bool Read(const nlohmann::json& j, Interaction& v, LoadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error("expects {\"interactionObject\": .., \"controllerHintPlaceTransform\": .., "
                      "\"customInteractionButton\": ..}, got " + JsonFile::Preview(j));
            return false;
        }
        bool ok = true;
        if (j.contains("interactionObject"))
            ok = FieldCodec<Weak<GameObject>>::Read(j["interactionObject"], v.interactionObject, ctx) && ok;
        if (j.contains("controllerHintPlaceTransform"))
            ok = FieldCodec<Weak<Transform>>::Read(j["controllerHintPlaceTransform"], v.controllerHintPlaceTransform, ctx) && ok;
        if (j.contains("customInteractionButton"))
            ok = FieldCodec<Root::ActionButtonType>::Read(j["customInteractionButton"], v.customInteractionButton, ctx) && ok;
        return ok;
    }
    // The keys must match those Read looks for; a key changed on one side alone would be skipped
    // silently on load, leaving the member at its previous value.
    static nlohmann::json Write(const Interaction& v, SaveContext& ctx) {
        return {{"interactionObject", FieldCodec<Weak<GameObject>>::Write(v.interactionObject, ctx)},
                {"controllerHintPlaceTransform", FieldCodec<Weak<Transform>>::Write(v.controllerHintPlaceTransform, ctx)},
                {"customInteractionButton", FieldCodec<Root::ActionButtonType>::Write(v.customInteractionButton, ctx)}};
    }
};

}  // namespace engine

namespace Root {

// Kinds that name SelectableObject with Base list only their own fields.
void RegisterSelectableComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // onHover and the collider and renderer references are left out: the first is an event, the
    // others are filled in Awake.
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
    // _interactions is a vector of ButtonGroupElement, so its elements go through the first codec
    // above.
    r.Register<SelectableButtonGroup>("SelectableButtonGroup")
        .Base<SelectableObject>()
        .Field("_interactions", &SelectableButtonGroup::_interactions)
        .Field("showHints", &SelectableButtonGroup::showHints);
    r.Register<SelectableCheckbox>("SelectableCheckbox").Base<SelectableObject>();
    // Only the speed is exposed, as Awake finds the scroll bar itself.
    r.Register<SelectableScrollRect>("SelectableScrollRect")
        .Base<SelectableObject>()
        .Field("_scrollSpeed", &SelectableScrollRect::_scrollSpeed);
    r.Register<SelectableSlider>("SelectableSlider")
        .Base<SelectableObject>()
        .Field("numberOfSteps", &SelectableSlider::numberOfSteps);
    r.Register<SelectableStation>("SelectableStation")
        .Base<SelectableObject>()
        .Field("keyObjectType", &SelectableStation::keyObjectType)
        .Field("interaction1", &SelectableStation::interaction1)
        .Field("interaction2", &SelectableStation::interaction2)
        .Field("interaction3", &SelectableStation::interaction3)
        .Field("interaction4", &SelectableStation::interaction4)
        .Field("spriteRenderer", &SelectableStation::spriteRenderer)
        .Field("overrideControllerHintPlaceTransform", &SelectableStation::overrideControllerHintPlaceTransform);
    r.Register<SelectableSlot>("SelectableSlot")
        .Field("selectableObjects", &SelectableSlot::selectableObjects)
        .Field("accessor", &SelectableSlot::accessor);
    r.Register<SelectableSlotSelector>("SelectableSlotSelector");
    // _isActive, _initialized and _rectScroller are not exposed, so they start from their defaults
    // in the class.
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
