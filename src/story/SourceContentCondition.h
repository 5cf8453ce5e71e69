#pragma once
#include "story/TutorialCondition.h"

namespace Root {

// Has no test of its own: the base answer.
class SourceContentCondition : public TutorialCondition {
public:
    std::string Name() const override { return "SourceContentCondition"; }
};

}  // namespace Root
