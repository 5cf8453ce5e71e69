#pragma once
#include "story/TutorialCondition.h"

namespace Root {

// Whether the named collectible (any, with no argument) is purchased, compared with the expected value.
class CollectiblePurchasedCondition : public TutorialCondition {
public:
    bool Check() const override;
    std::string Name() const override { return "CollectiblePurchasedCondition"; }
};

}  // namespace Root
