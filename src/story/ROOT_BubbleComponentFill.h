#pragma once
#include "engine/core/Math.h"
#include "story/BubbleComponent.h"

namespace Root {

// Kinds Simple and Fill: the normal body with its tip, and fill masks that rise with the mood.
class ROOT_BubbleComponentFill : public BubbleComponent {
public:
    engine::Color fillColor{1, 1, 1, 1};

    void ComponentSpecificUpdate() override;
    void SetBubble(Bubble* bubble) override;
    // Tints the tip mask image and the body mask image; each keeps its own opacity.
    void SetFillColor(engine::Color color);
    engine::Color CurrentColor() const { return currentColor; }

private:
    engine::Color currentColor{1, 1, 1, 1};
};

}  // namespace Root
