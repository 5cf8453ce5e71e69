#pragma once
#include "story/BubbleComponentTutorialQuestion.h"

namespace Root {

// Kind TutorialQuestionNoTip: a question without any tip.
class BubbleComponentTutorialQuestionNoTip : public BubbleComponentTutorialQuestion {
public:
    void ManageTips() override;
};

}  // namespace Root
