#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace TimeManagement {

class OperativeTarget;

// A scene marker for level designers: in debug mode it draws a link to its worker target
// and to each further target. Nothing in play reads it.
class TargetPoint : public engine::Component {
public:
    engine::Weak<OperativeTarget> target;
    std::vector<engine::Weak<OperativeTarget>> followerTargets;
    bool _debugMode = false;

    // Copies the debug switch and, when on, draws the links.
    void Start() override;
};

}  // namespace TimeManagement
