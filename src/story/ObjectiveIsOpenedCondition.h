#pragma once
#include "story/TutorialCondition.h"

namespace Root {

// Whether the in-game objectives panel is open, compared with the expected value.
class ObjectiveIsOpenedCondition : public TutorialCondition {
public:
    bool Check() const override;
    std::string Name() const override { return "ObjectiveIsOpenedCondition"; }
};

}  // namespace Root
