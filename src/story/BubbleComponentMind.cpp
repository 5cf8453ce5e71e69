/*
 * Shows either the bubble's icons or its text and fits the bubble and its background to whichever
 * it is. ComponentSpecificUpdate asks the bubble for its sprites at each redraw, while SetBubble
 * and the sprite callback keep the component's own list up to date.
 */
#include "story/BubbleComponentMind.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace Root {

void BubbleComponentMind::SetBubble(Bubble* owner) {
    BubbleComponent::SetBubble(owner);
    if (owner) sprites = owner->Sprites();
}

void BubbleComponentMind::SubscribeToEvents() {
    SubscribeSprites([this](const BubbleSprites& list) { OnSetSprites(list); });
}

void BubbleComponentMind::ComponentSpecificUpdate() {
    Bubble* owner = bubble.Get();
    if (!owner) return;
    // A null list counts the same as an empty one, and both fall back to the text.
    const bool icons = owner->Sprites() && !owner->Sprites()->empty();
    engine::RectTransform* items = owner->ItemsRT();
    engine::RectTransform* text = owner->TextRT();
    if (items) items->gameObject()->SetActive(icons);
    if (text) text->gameObject()->SetActive(!icons);
    // Content without a rect is measured as zero, which leaves a size made from the margins.
    const BubbleSizes sizes = icons ? BubbleLayout::MindForItems(items ? items->SizeDelta() : engine::Vec2{}, owner->margins)
                                    : BubbleLayout::MindForText(text ? text->SizeDelta() : engine::Vec2{}, owner->margins);
    owner->SetSize(sizes.bubble);
    if (engine::RectTransform* rect = owner->BubbleRT()) rect->SetSizeDelta(sizes.bubble);
    if (engine::RectTransform* group = owner->BackgroundsRT()) {
        group->SetSizeDelta(sizes.backgrounds);
        group->SetAnchoredPosition({group->AnchoredPosition().x, owner->margins.mindTipMarginY});
    }
    // The mind background is optional; without one the normal body is drawn.
    if (engine::Image* body = owner->RectangularI()) body->sprite = mindBackground.Empty() ? owner->normalBackground : mindBackground;
    if (engine::RectTransform* tip = owner->TipRT.Get()) tip->gameObject()->SetActive(true);
    if (engine::RectTransform* body = owner->RectangularRT()) body->gameObject()->SetActive(true);
    owner->SetMasksEnabled(false);
}

}  // namespace Root
