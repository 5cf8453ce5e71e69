#pragma once
#include "engine/render/Sprite.h"
#include "story/BubbleComponent.h"

namespace Root {

// Kind Mind: text or icons on the mind background with wide margins, under the mind tip.
class BubbleComponentMind : public BubbleComponent {
public:
    engine::Sprite mindBackground;

    void ComponentSpecificUpdate() override;
    void SetBubble(Bubble* bubble) override;
    void SubscribeToEvents() override;
    void OnSetSprites(const BubbleSprites& sprites) { this->sprites = sprites; }

private:
    BubbleSprites sprites;
};

}  // namespace Root
