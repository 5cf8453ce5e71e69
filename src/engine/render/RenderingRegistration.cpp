/*
 * Ties the names of camera, renderer, UI and event components to their C++ types, and the names of
 * their fields to member pointers, in the global ComponentRegistry. One function does this as a
 * list of chained builder calls, with a helper for the text effects, which sit in a nested struct.
 * Shared fields are registered once on a base type, and derived types point to it with Base<...>.
 * Each base comes before the types that name it, an order to keep when adding a type. The strings
 * are spelled out by hand, so renaming a C++ member leaves its registered name as it was.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// Registers four parts of a TextEffects member as flat properties of the component itself. A plain
// member pointer cannot reach into a nested struct, so each part gets a getter and a setter that
// go through the captured pointer. T and B are deduced apart, so the member may also be declared
// in a base class of the registered component.
template <class T, class B>
void Effects(ComponentRegistry::Builder<B>& b, TextEffects T::*member) {
    // A setter writes its own part and leaves the others alone: setting outlineWidth to 2 on a
    // Text runs (c.*member).outlineWidth = 2. The lambdas capture the member pointer by value, so
    // they stay valid after this function returns. The word template after the dot is required
    // because the type of b depends on B; without it the < would be read as less-than.
    b.template Property<int>("outlineWidth", [member](const B& c) { return (c.*member).outlineWidth; },
                             [member](B& c, int v) { (c.*member).outlineWidth = v; })
        .template Property<Color>("outlineColor", [member](const B& c) { return (c.*member).outlineColor; },
                                  [member](B& c, Color v) { (c.*member).outlineColor = v; })
        .template Property<Vec2>("shadowOffset", [member](const B& c) { return (c.*member).shadowOffset; },
                                 [member](B& c, Vec2 v) { (c.*member).shadowOffset = v; })
        .template Property<Color>("shadowColor", [member](const B& c) { return (c.*member).shadowColor; },
                                  [member](B& c, Color v) { (c.*member).shadowColor = v; });
}
}  // namespace

// Rendering, text, UI widgets, layout and UI events.
void RegisterRenderingComponents() {
    // The reference matters: plain auto would ask for a copy of the registry, and entries added to
    // a copy would not reach the global one.
    auto& r = ComponentRegistry::Global();
    // A member left out of such a list gets no registered name here, so a new Camera setting needs
    // its own line as well as its declaration.
    r.Register<Camera>("Camera")
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("viewport", &Camera::viewport)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clear", &Camera::clear);
    // Renderer is abstract (Collect is pure virtual), so no object is ever just a Renderer. The
    // entry is there to carry the two sorting fields for the renderers below.
    r.Register<Renderer>("Renderer").Field("sortingLayer", &Renderer::sortingLayer).Field("sortingOrder", &Renderer::sortingOrder);
    // Base<Renderer> stands in place of listing sortingLayer and sortingOrder again; the other
    // renderers do the same.
    r.Register<SpriteRenderer>("SpriteRenderer")
        .Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
    // Width and colour come as start and end pairs; there is no single "color" here, unlike on the
    // other renderers.
    r.Register<LineRenderer>("LineRenderer")
        .Base<Renderer>()
        .Field("points", &LineRenderer::points)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("loop", &LineRenderer::loop)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace);
    // "colors" and "color" are two separate fields whose names differ by one letter.
    r.Register<MeshRenderer>("MeshRenderer")
        .Base<Renderer>()
        .Field("vertices", &MeshRenderer::vertices)
        .Field("colors", &MeshRenderer::colors)
        .Field("uvs", &MeshRenderer::uvs)
        .Field("triangles", &MeshRenderer::triangles)
        .Field("texture", &MeshRenderer::texture)
        .Field("color", &MeshRenderer::color);
    // The builder is kept in a variable because Effects takes it by non-const reference and has to
    // add to the same component after the chain.
    auto textRenderer = r.Register<TextRenderer>("TextRenderer");
    textRenderer.Base<Renderer>()
        .Field("text", &TextRenderer::text)
        .Field("font", &TextRenderer::font)
        .Field("fontSize", &TextRenderer::fontSize)
        .Field("fontStyle", &TextRenderer::fontStyle)
        .Field("color", &TextRenderer::color)
        .Field("alignment", &TextRenderer::alignment)
        .Field("width", &TextRenderer::width)
        .Field("lineSpacing", &TextRenderer::lineSpacing)
        .Field("richText", &TextRenderer::richText);
    // Adds outlineWidth, outlineColor, shadowOffset and shadowColor next to the plain fields,
    // under the same names as on Text.
    Effects(textRenderer, &TextRenderer::effects);

    // Canvas names no base here, so it registers its own sortingLayer and sortingOrder, spelled as
    // on Renderer.
    r.Register<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("sortingLayer", &Canvas::sortingLayer)
        .Field("sortingOrder", &Canvas::sortingOrder);
    // This scaleFactor is CanvasScaler's own member, apart from Canvas::scaleFactor. A field name
    // picks out a member only together with its component's name.
    r.Register<CanvasScaler>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    r.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    // No fields: the entry makes the type known by name, and there is nothing to set on it.
    r.Register<RectMask>("RectMask");

    // The base of Image, RawImage and Text, which therefore do not list color or raycastTarget
    // themselves.
    r.Register<Graphic>("Graphic").Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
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
    // A named builder again, for the Effects call that follows the chain.
    auto text = r.Register<Text>("Text");
    text.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("richText", &Text::richText);
    Effects(text, &Text::effects);

    // The base of the widgets from Button to Dropdown, apart from ToggleGroup and ScrollRect,
    // which name no base. A field added here is meant for all the derived ones, so its name should
    // not clash with one of theirs.
    r.Register<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("selectedColor", &Selectable::selectedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("colorMultiplier", &Selectable::colorMultiplier);
    r.Register<Button>("Button").Base<Selectable>();
    r.Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    // "graphic" is Toggle's own field, distinct from the "targetGraphic" that belongs to
    // Selectable.
    r.Register<Toggle>("Toggle")
        .Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group);
    r.Register<Slider>("Slider")
        .Base<Selectable>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect);
    // handleRect, direction and value are listed again because Scrollbar and Slider are siblings
    // under Selectable; neither is the other's base.
    r.Register<Scrollbar>("Scrollbar")
        .Base<Selectable>()
        .Field("handleRect", &Scrollbar::handleRect)
        .Field("direction", &Scrollbar::direction)
        .Field("value", &Scrollbar::value)
        .Field("size", &Scrollbar::size)
        .Field("numberOfSteps", &Scrollbar::numberOfSteps);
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
    // "text" is the input field's own member, while "textComponent" is a separate one; do not swap
    // the two when editing.
    r.Register<InputField>("InputField")
        .Base<Selectable>()
        .Field("text", &InputField::text)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("caretColor", &InputField::caretColor)
        .Field("caretWidth", &InputField::caretWidth);
    // The registered name "template" differs from the member templateRect because template is a
    // C++ keyword and cannot name a member.
    r.Register<Dropdown>("Dropdown")
        .Base<Selectable>()
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Field("captionText", &Dropdown::captionText)
        .Field("template", &Dropdown::templateRect);

    r.Register<LayoutElement>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
    r.Register<LayoutGroup>("LayoutGroup").Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
    // A middle level: its base is LayoutGroup, and it is itself the base of the horizontal and
    // vertical groups, which add no fields of their own.
    r.Register<LinearLayoutGroup>("LinearLayoutGroup")
        .Base<LayoutGroup>()
        .Field("spacing", &LinearLayoutGroup::spacing)
        .Field("childControlWidth", &LinearLayoutGroup::childControlWidth)
        .Field("childControlHeight", &LinearLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
    r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<LinearLayoutGroup>();
    r.Register<VerticalLayoutGroup>("VerticalLayoutGroup").Base<LinearLayoutGroup>();
    // Derives from LayoutGroup directly, so its "spacing" is a member of its own and not the one
    // of LinearLayoutGroup.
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

    r.Register<EventSystem>("EventSystem").Field("pixelDragThreshold", &EventSystem::pixelDragThreshold).Field("firstSelected", &EventSystem::firstSelected);
    // Registered without fields, so that StandaloneInputModule can name it as its base.
    r.Register<BaseInputModule>("BaseInputModule");
    r.Register<StandaloneInputModule>("StandaloneInputModule").Base<BaseInputModule>();
}

}  // namespace engine
