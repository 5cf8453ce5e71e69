/*
 * Builds a full-screen error message from code alone: a canvas with a dark background and a
 * centred text, both stretched over it.
 */
#include "core/boot/StartUpErrorWindow.h"

#include "engine/ui/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Root {

namespace {

// Anchors at opposite corners of the parent with no extra size or offset make the rectangle follow
// the parent at whatever resolution.
void Stretch(engine::GameObject* go) {
    engine::RectTransform* rect = go->GetRectTransform();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

}  // namespace

// Nothing here closes the window again; the returned pointer is the caller's handle to it.
StartUpErrorWindow* StartUpErrorWindow::Show(const std::string& message) {
    engine::World& world = engine::World::Current();
    engine::GameObject* root = world.CreateObject("StartUpErrorWindow", nullptr, true);
    engine::Canvas* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 32000;  // above whatever else was set up
    auto* window = root->AddComponent<StartUpErrorWindow>();
    window->message = message;

    engine::GameObject* dim = world.CreateObject("Background", root, true);
    Stretch(dim);
    // At 0.85 opacity, 15% of what lies behind still shows through.
    dim->AddComponent<engine::Image>()->color = engine::Color{0, 0, 0, 0.85f};

    engine::GameObject* label = world.CreateObject("Message", root, true);
    Stretch(label);
    engine::Text* text = label->AddComponent<engine::Text>();
    text->text = message;
    text->fontSize = 40;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->richText = false;  // data may hold tag-like text
    return window;
}

}  // namespace Root
