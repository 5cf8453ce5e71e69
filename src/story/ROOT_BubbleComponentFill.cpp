/*
 * Dresses a bubble in its normal body, tip and masks, and tints the masks when the bubble is set
 * or the colour changes.
 */
#include "story/ROOT_BubbleComponentFill.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace Root {

void ROOT_BubbleComponentFill::SetBubble(Bubble* owner) {
    // Goes first, since SetFillColor reaches the images through bubble.
    BubbleComponent::SetBubble(owner);
    SetFillColor(fillColor);
}

void ROOT_BubbleComponentFill::SetFillColor(engine::Color color) {
    // Stored before the owner is tested, so CurrentColor is right without a bubble too. A later
    // SetBubble goes back to fillColor.
    currentColor = color;
    Bubble* owner = bubble.Get();
    if (!owner) return;
    for (engine::Image* image : {owner->TipMaskImageRI(), owner->RectangularMaskImageI()})
        if (image) image->color = {color.r, color.g, color.b, image->color.a};
}

void ROOT_BubbleComponentFill::ComponentSpecificUpdate() {
    Bubble* owner = bubble.Get();
    if (!owner) return;
    if (engine::RectTransform* tip = owner->TipRT.Get()) tip->gameObject()->SetActive(true);
    if (engine::Image* body = owner->RectangularI()) body->sprite = owner->normalBackground;
    if (engine::Image* mask = owner->RectangularMaskImageI()) mask->sprite = owner->normalBackgroundMask;
    owner->SetDefaultSize();
    if (engine::RectTransform* body = owner->RectangularRT()) body->gameObject()->SetActive(true);
    // The masks are switched on and sized last, after the body has its default size.
    owner->SetMasksEnabled(true);
    owner->UpdateMasksSize();
}

}  // namespace Root
