#pragma once
#include "story/BubbleComponent.h"

namespace Root {

// Kind SimpleNoTip: the normal body without a tip.
class BubbleComponentSimpleNoTip : public BubbleComponent {
public:
    void ComponentSpecificUpdate() override;
};

}  // namespace Root
