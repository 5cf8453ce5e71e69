#pragma once
#include "story/TutorialCondition.h"

namespace Root {

// Whether the level being played is the argument, compared with the expected value.
class PreviouslyPlayedLevelCondition : public TutorialCondition {
public:
    bool Check() const override;
    std::string Name() const override { return "PreviouslyPlayedLevelCondition"; }
};

}  // namespace Root
