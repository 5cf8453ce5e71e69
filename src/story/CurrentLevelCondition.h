#pragma once
#include "story/TutorialCondition.h"

namespace Root {

// "curLevel": the argument names the level being played.
class CurrentLevelCondition : public TutorialCondition {
public:
    bool Check() const override;
    std::string Name() const override { return "CurrentLevelCondition"; }
};

}  // namespace Root
