#include "ui/NoticeWindow.h"

#include "engine/ui/Canvas.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Root {

namespace {

// The top quarter of the parent, edge to edge.
void TopBand(engine::GameObject* go) {
    engine::RectTransform* rect = go->GetRectTransform();
    rect->SetAnchorMin({0, 0.75f});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

}  // namespace

NoticeWindow* NoticeWindow::Show(const std::string& message) {
    engine::World& world = engine::World::Current();
    engine::GameObject* root = world.CreateObject("NoticeWindow", nullptr, true);
    engine::Canvas* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 31000;  // above the game, below the start-up error window
    auto* window = root->AddComponent<NoticeWindow>();
    window->message = message;

    engine::GameObject* band = world.CreateObject("Background", root, true);
    TopBand(band);
    engine::Image* image = band->AddComponent<engine::Image>();
    image->color = engine::Color{0.1f, 0.1f, 0.1f, 0.9f};
    image->raycastTarget = false;

    engine::GameObject* label = world.CreateObject("Message", root, true);
    TopBand(label);
    engine::Text* text = label->AddComponent<engine::Text>();
    text->text = message;
    text->fontSize = 28;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->richText = false;  // file paths and error texts may look like tags
    text->raycastTarget = false;
    return window;
}

void NoticeWindow::Update() {
    shownFor_ += GetWorld().GetTime().UnscaledDeltaTime();
    if (shownFor_ >= secondsShown) GetWorld().Destroy(gameObject());
}

}  // namespace Root
