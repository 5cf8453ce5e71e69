#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace Root {

// One reward row of a template's reward list.
class RewardObject : public engine::Component {
public:
    engine::Weak<engine::Button> _button;
    engine::Weak<engine::Text> _text;
    engine::Weak<engine::Image> _image;
    engine::Weak<engine::Animator> animator;

    engine::Text* GetText() const { return nullptr; }      // TODO(rewards)
    engine::Button* GetButton() const { return nullptr; }  // TODO(rewards)
    // Trigger "Show".
    void OverrideSprite() {}  // TODO(rewards)
    // Trigger "Show", then the image shows the sprite, tinted green.
    void OverrideSprite(const engine::Sprite& /*image*/) {}  // TODO(rewards)
    void PlayAnimation(const std::string& /*trigger*/) {}     // TODO(rewards)
    // The button's object fades out and scales to 1 over 0.1 s.
    void PlayAnimation() {}  // TODO(rewards)
};

}  // namespace Root
