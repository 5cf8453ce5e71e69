/*
 * Gives the global component registry the names of the UI components and the names under which
 * their data members are set. Scene files use these strings, so a C++ member can be renamed
 * freely, while changing a string breaks the scenes that use it. Members go in as plain fields, or
 * as properties with a getter and setter when access has to pass through code.
 * RegisterUiComponents runs the five groups; within a group a base type is registered before the
 * types that name it with Base.
 */
#include "engine/ui/UiComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/TextEffectFields.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

void RegisterCanvasComponents(ComponentRegistry& r) {
    // Field names belong to their component: scaleFactor is registered here and again on
    // CanvasScaler without clashing.
    r.Register<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("sortingLayer", &Canvas::sortingLayer)
        .Field("sortingOrder", &Canvas::sortingOrder);
    r.Register<CanvasScaler>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    // interactable and ignoreParentGroups go through setters, not plain fields. Selectable keeps
    // its group answer until the world's generation moves, so a write that skipped the setter
    // could leave widgets acting on the old gate.
    r.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Property<bool>("interactable", [](const CanvasGroup& g) { return g.Interactable(); },
                        [](CanvasGroup& g, bool on) { g.SetInteractable(on); })
        .Property<bool>("blocksRaycasts", [](const CanvasGroup& g) { return static_cast<bool>(g.blocksRaycasts); },
                        [](CanvasGroup& g, bool on) { g.blocksRaycasts = on; })
        .Property<bool>("ignoreParentGroups", [](const CanvasGroup& g) { return g.IgnoresParentGroups(); },
                        [](CanvasGroup& g, bool on) { g.SetIgnoreParentGroups(on); });
    r.Register<RectMask>("RectMask");
}

void RegisterGraphicComponents(ComponentRegistry& r) {
    r.Register<Graphic>("Graphic")
        .Field("color", &Graphic::color)
        .Property<bool>("raycastTarget", [](const Graphic& g) { return static_cast<bool>(g.raycastTarget); },
                        [](Graphic& g, bool on) { g.raycastTarget = on; });
    // Base<Graphic> saves repeating color and raycastTarget for the image types and Text.
    r.Register<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)  // "type" names the component in scene files
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillCenter", &Image::fillCenter)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
    r.Register<RawImage>("RawImage").Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
    // Kept in a variable, unlike the others, because the effect fields are added by a helper that
    // takes the registration as an argument.
    auto text = r.Register<Text>("Text");
    text.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("richText", &Text::richText)
        .Field("bestFit", &Text::bestFit)
        .Field("minFontSize", &Text::minFontSize);
    // effects is a nested struct, so the helper gets a pointer to that member and registers the
    // fields within it.
    RegisterTextEffectFields(text, &Text::effects);
}

void RegisterSelectableComponents(ComponentRegistry& r) {
    // interactable is a Watched value, not a bool. Assigning through it wakes the widget's Update,
    // which dozes after a refresh; a raw write would leave the old tint until something else
    // refreshed the state.
    r.Register<Selectable>("Selectable")
        .Property<bool>("interactable", [](const Selectable& s) { return static_cast<bool>(s.interactable); },
                        [](Selectable& s, bool on) { s.interactable = on; })
        .Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("selectedColor", &Selectable::selectedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("colorMultiplier", &Selectable::colorMultiplier);
    // The onClick event is not registered, so this table gives a scene no way to set its
    // listeners.
    r.Register<Button>("Button").Base<Selectable>();
    r.Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    // isOn and group are written straight into the members, past Set and SetGroup, so setting them
    // raises no events and joins no group. OnFieldsLoaded then updates the checkmark, OnEnable
    // joins the group and Start settles which toggle stays on.
    r.Register<Toggle>("Toggle")
        .Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group);
    // value is stored as given and limited later by OnFieldsLoaded, so it may be set before its
    // range. Through SetValue, a 7 arriving before maxValue = 10 would be cut to the default
    // maximum of 1.
    r.Register<Slider>("Slider")
        .Base<Selectable>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect);
    // As with Slider, value is stored raw; OnFieldsLoaded clamps it to 0..1 and snaps it to
    // numberOfSteps.
    r.Register<Scrollbar>("Scrollbar")
        .Base<Selectable>()
        .Field("handleRect", &Scrollbar::handleRect)
        .Field("direction", &Scrollbar::direction)
        .Field("value", &Scrollbar::value)
        .Field("size", &Scrollbar::size)
        .Field("numberOfSteps", &Scrollbar::numberOfSteps);
    // Names no Selectable base, so interactable and the tint colors are not offered here, nor for
    // HorizontalScrollSnap.
    r.Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar);
    r.Register<HorizontalScrollSnap>("HorizontalScrollSnap")
        .Field("content", &HorizontalScrollSnap::content)
        .Field("transitionSpeed", &HorizontalScrollSnap::transitionSpeed)
        .Field("dragThreshold", &HorizontalScrollSnap::dragThreshold)
        .Field("startingPage", &HorizontalScrollSnap::startingPage);
    r.Register<InputField>("InputField")
        .Base<Selectable>()
        .Field("text", &InputField::text)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("caretColor", &InputField::caretColor)
        .Field("caretWidth", &InputField::caretWidth);
    // The scene name is template, a reserved word in C++, hence the member templateRect.
    r.Register<Dropdown>("Dropdown")
        .Base<Selectable>()
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Field("captionText", &Dropdown::captionText)
        .Field("template", &Dropdown::templateRect);
}

void RegisterLayoutComponents(ComponentRegistry& r) {
    r.Register<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
    // padding and childAlignment reach the linear and grid groups through Base, so they are listed
    // once.
    r.Register<LayoutGroup>("LayoutGroup").Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
    r.Register<LinearLayoutGroup>("LinearLayoutGroup")
        .Base<LayoutGroup>()
        .Field("spacing", &LinearLayoutGroup::spacing)
        .Field("childControlWidth", &LinearLayoutGroup::childControlWidth)
        .Field("childControlHeight", &LinearLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
    // The two directions add no fields; in a scene they differ by component name alone.
    r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<LinearLayoutGroup>();
    r.Register<VerticalLayoutGroup>("VerticalLayoutGroup").Base<LinearLayoutGroup>();
    // Builds on LayoutGroup, not LinearLayoutGroup, and so registers a spacing of its own.
    r.Register<GridLayoutGroup>("GridLayoutGroup")
        .Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
    r.Register<ContentSizeFitter>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void RegisterEventComponents(ComponentRegistry& r) {
    r.Register<EventSystem>("EventSystem").Field("pixelDragThreshold", &EventSystem::pixelDragThreshold).Field("firstSelected", &EventSystem::firstSelected);
    // Has no fields, but is registered so that StandaloneInputModule can name it as its base.
    r.Register<BaseInputModule>("BaseInputModule");
    r.Register<StandaloneInputModule>("StandaloneInputModule").Base<BaseInputModule>();
}

}  // namespace

// Call before loading a scene that names these components. The order of the five calls is free as
// far as bases go, since each Base named here is registered in the same group. A new component
// belongs in the group that holds its base, after it.
void RegisterUiComponents() {
    auto& r = ComponentRegistry::Global();
    RegisterCanvasComponents(r);
    RegisterGraphicComponents(r);
    RegisterSelectableComponents(r);
    RegisterLayoutComponents(r);
    RegisterEventComponents(r);
}

}  // namespace engine
