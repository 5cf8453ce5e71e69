#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Animator;
}

namespace Root::F2P {

// The freeze booster's picture; scene and animation callbacks play it. It changes no
// customer's patience.
class FreezePeopleBooster : public engine::Component {
public:
    static inline const std::string FREEZE_ANIMATION_TRIGGER = "Freeze";

    engine::Weak<engine::Animator> animator;

    // Shows its object and fires the animator's "Freeze" trigger.
    void PlayFreezeAnimation();
    void DisableBoosterFreezePeople();
};

}  // namespace Root::F2P
