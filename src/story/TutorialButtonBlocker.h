#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Weak.h"
#include "story/ROOT_Tutorial.h"

namespace Root {

// "tut_TutorialButtonBlock": blocks every button; stored as seen at once. A click on the blocker finishes the step and hides it.
class TutorialButtonBlocker : public ROOT_Tutorial {
public:
    void Activate() override;
};

}  // namespace Root
