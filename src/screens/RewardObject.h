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

    engine::Text* GetText() const { return _text.Get(); }
    engine::Button* GetButton() const { return _button.Get(); }
    // Trigger "Show".
    void OverrideSprite();
    // Trigger "Show", then the image shows the sprite, tinted green.
    void OverrideSprite(const engine::Sprite& image);
    void PlayAnimation(const std::string& trigger);
    // The button's object fades out and scales to 1 over 0.1 s.
    void PlayAnimation();

private:
    void RewardCheck(const engine::Sprite& image);
};

}  // namespace Root
