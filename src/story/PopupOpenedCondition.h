#pragma once
#include "story/TutorialCondition.h"

namespace Root {

// Whether the named popup (any, with no argument) is open, compared with the expected value.
class PopupOpenedCondition : public TutorialCondition {
public:
    bool Check() const override;
    std::string Name() const override { return "PopupOpenedCondition"; }
};

}  // namespace Root
