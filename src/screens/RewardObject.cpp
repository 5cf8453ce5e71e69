/*
 * Plays a reward row's effects and swaps its picture. Both OverrideSprite overloads go through the
 * animator trigger, and the one with a sprite then hands it to RewardCheck.
 */
#include "screens/RewardObject.h"

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace Root {

void RewardObject::OverrideSprite() { PlayAnimation("Show"); }

void RewardObject::OverrideSprite(const engine::Sprite& image) {
    PlayAnimation("Show");
    RewardCheck(image);
}

// The trigger has already been set by the time this returns early for a missing image.
void RewardObject::RewardCheck(const engine::Sprite& image) {
    engine::Image* picture = _image.Get();
    if (!picture) return;
    picture->sprite = image;
    picture->color = engine::Color{0, 1, 0, 1};
}

void RewardObject::PlayAnimation(const std::string& trigger) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(trigger);
}

// Unlike the overload with a trigger, this leaves the animator alone and tweens the button's
// object directly.
void RewardObject::PlayAnimation() {
    engine::Button* button = _button.Get();
    if (!button) return;
    engine::GameObject* object = button->gameObject();
    engine::Tween::FadeTo(object, {{"alpha", 0.0f}, {"time", 0.1f}});
    engine::Tween::ScaleTo(object, {{"scale", 1.0f}, {"time", 0.1f}});
}

}  // namespace Root
