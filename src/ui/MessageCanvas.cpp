#include "ui/MessageCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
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
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    };

    engine::GameObject* background = world.CreateObject("Background", root, true);
    place(background);
    engine::Image* image = background->AddComponent<engine::Image>();
    image->color = style.background;
    image->raycastTarget = style.blocksPointer;

    engine::GameObject* label = world.CreateObject("Message", root, true);
    place(label);
    engine::Text* text = label->AddComponent<engine::Text>();
    text->text = message;
    text->fontSize = style.fontSize;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->richText = false;
    text->raycastTarget = style.blocksPointer;
    return root;
}

}  // namespace Root
