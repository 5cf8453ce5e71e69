#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Root {

// How a message that stands over everything else looks: the band of the screen it covers
// (anchors), its background and text size, and whether it stops the pointer below it.
struct MessageCanvasStyle {
    engine::Vec2 anchorMin{0, 0};
    engine::Vec2 anchorMax{1, 1};
    engine::Color background{0, 0, 0, 0.85f};
    int fontSize = 40;
    int sortingOrder = 32000;
    bool blocksPointer = true;
};

// A root object in the current world with a canvas of its own, a background and the message
// centred as plain text (messages may hold tag-like text). The caller adds its component.
engine::GameObject* BuildMessageCanvas(const std::string& name, const std::string& message,
                                       const MessageCanvasStyle& style);

// A centred plain text filling the band (anchorMin, anchorMax) of its parent.
engine::Text* AddCanvasText(engine::GameObject* parent, const std::string& name, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                            int fontSize);
// A button with a plain label over the band of its parent.
engine::Button* AddCanvasButton(engine::GameObject* parent, const std::string& name, const std::string& label,
                                engine::Vec2 anchorMin, engine::Vec2 anchorMax);

}  // namespace Root
