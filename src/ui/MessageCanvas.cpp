/*
 * Builds simple canvases in code, without a template. BuildMessageCanvas makes a complete one,
 * with a background and a centred message, and returns its root. AddCanvasText and AddCanvasButton
 * add further pieces under a given parent, both placed by AddBand as a share of that parent's
 * area.
 */
#include "ui/MessageCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Root {

engine::GameObject* BuildMessageCanvas(const std::string& name, const std::string& message,
                                       const MessageCanvasStyle& style) {
    engine::World& world = engine::World::Current();
    engine::GameObject* root = world.CreateObject(name, nullptr, true);
    root->AddComponent<engine::Canvas>()->sortingOrder = style.sortingOrder;
    const auto place = [&style](engine::GameObject* go) {
        engine::RectTransform* rect = go->GetRectTransform();
        rect->SetAnchorMin(style.anchorMin);
        rect->SetAnchorMax(style.anchorMax);
        // With no size delta and no offset the rectangle is exactly the area between its anchors:
        // 0.25 to 0.75 of a parent 1000 wide gives 500.
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    };

    engine::GameObject* background = world.CreateObject("Background", root, true);
    place(background);
    engine::Image* image = background->AddComponent<engine::Image>();
    image->color = style.background;
    // The background and the message share this setting, so the pointer is stopped by both or by
    // neither.
    image->raycastTarget = style.blocksPointer;

    engine::GameObject* label = world.CreateObject("Message", root, true);
    place(label);
    engine::Text* text = label->AddComponent<engine::Text>();
    text->text = message;
    text->fontSize = style.fontSize;
    text->alignment = engine::TextAnchor::MiddleCenter;
    // Tags in the message appear as plain characters instead of being interpreted.
    text->richText = false;
    text->raycastTarget = style.blocksPointer;
    return root;
}

namespace {

// Creates a child that fills the area between the two anchors, given as fractions of the parent,
// and follows the parent's size.
engine::GameObject* AddBand(engine::GameObject* parent, const std::string& name, engine::Vec2 anchorMin, engine::Vec2 anchorMax) {
    engine::GameObject* go = engine::World::Current().CreateObject(name, parent, true);
    engine::RectTransform* rect = go->GetRectTransform();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return go;
}

}  // namespace

// The text is returned empty for the caller to fill. It takes no pointer hits, so a label does not
// cover the button beneath it.
engine::Text* AddCanvasText(engine::GameObject* parent, const std::string& name, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                            int fontSize) {
    engine::Text* text = AddBand(parent, name, anchorMin, anchorMax)->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->richText = false;
    text->raycastTarget = false;
    return text;
}

engine::Button* AddCanvasButton(engine::GameObject* parent, const std::string& name, const std::string& label,
                                engine::Vec2 anchorMin, engine::Vec2 anchorMax) {
    engine::GameObject* go = AddBand(parent, name, anchorMin, anchorMax);
    // The image gives the button its visible face and an area for the pointer to hit.
    go->AddComponent<engine::Image>()->color = engine::Color{0.25f, 0.45f, 0.8f, 1};
    engine::Button* button = go->AddComponent<engine::Button>();
    // Anchors from 0 to 1 spread the label over the whole button, which centres its text there.
    AddCanvasText(go, "Label", {0, 0}, {1, 1}, 32)->text = label;
    return button;
}

}  // namespace Root
