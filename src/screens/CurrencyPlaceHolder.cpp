/*
 * Shows one currency entry as an icon, an amount and animations, skipping whichever part is not
 * there.
 */
#include "screens/CurrencyPlaceHolder.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Root {

// Replaces any animator set beforehand with the one found by GetComponent; if there is none, later
// animation calls do nothing.
void CurrencyPlaceHolder::Init(const std::string& id, const engine::Sprite& icon, int amount) {
    _animator = GetComponent<engine::Animator>();
    id_ = id;
    if (engine::Image* image = _image.Get()) image->sprite = icon;
    SetAmmount(amount);
}

// Plain decimal digits without grouping: 1500 shows as "1500".
void CurrencyPlaceHolder::SetAmmount(int amount) {
    if (engine::Text* text = _ammountText.Get()) text->text = std::to_string(amount);
}

void CurrencyPlaceHolder::PlayAnimation(const std::string& state) {
    if (engine::Animator* animator = _animator.Get()) animator->Play(state);
}

void CurrencyPlaceHolder::SetAnimatorTrigger(const std::string& trigger) {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
}

}  // namespace Root
