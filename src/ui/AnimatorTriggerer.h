#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Animator;
}

namespace Root {

// Lets UI events and animations set a trigger by name.
class AnimatorTriggerer : public engine::Component {
public:
    engine::Weak<engine::Animator> animator;

    void Awake() override;
    void SetTrigger(const std::string& name);
};

}  // namespace Root
