/*
 * Draws the plain body at its default size with the tip and masks switched off.
 */
#include "story/BubbleComponentSimpleNoTip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace Root {

void BubbleComponentSimpleNoTip::ComponentSpecificUpdate() {
    Bubble* owner = bubble.Get();
    if (!owner) return;
    // Other kinds turn the tip on for the same bubble, so it has to be switched off here and not
    // just left alone.
    if (engine::RectTransform* tip = owner->TipRT.Get()) tip->gameObject()->SetActive(false);
    if (engine::Image* body = owner->RectangularI()) body->sprite = owner->normalBackground;
    if (engine::Image* mask = owner->RectangularMaskImageI()) mask->sprite = owner->normalBackgroundMask;
    owner->SetDefaultSize();
    if (engine::RectTransform* body = owner->RectangularRT()) body->gameObject()->SetActive(true);
    owner->SetMasksEnabled(false);
}

}  // namespace Root
