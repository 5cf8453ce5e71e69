#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Weak.h"
#include "story/ROOT_Tutorial.h"

namespace Root {

// "tut_TutorialDummy": shows nothing and finishes its step at once (ends a chain, for one).
class TutorialDummy : public ROOT_Tutorial {
public:
    void Activate() override;
};

}  // namespace Root
