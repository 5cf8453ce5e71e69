#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Weak.h"
#include "story/ROOT_Tutorial.h"

namespace Root {

// "tut_PointOnElement": points at objects found by name anywhere.
class TutorialPointOnElement : public ROOT_Tutorial {
public:
};

}  // namespace Root
