#pragma once
#include "story/TutorialCondition.h"

namespace Root {

// "tutSeen": the tutorial was seen, or finished earlier in the running chain; with no argument, whether any tutorial was seen.
class TutorialSeenCondition : public TutorialCondition {
public:
    bool Check() const override;
    std::string Name() const override { return "TutorialSeenCondition"; }
};

}  // namespace Root
