#pragma once
#include "engine/core/Component.h"

namespace Root {

// The floating label over an item new in a level: it removes itself at the end of its show
// animation, and with the level's gameplay.
class NewItemPopup : public engine::Component {
public:
    void Awake() override {}      // TODO(rewards)
    void OnDestroy() override {}  // TODO(rewards)
    // Bound by name in the show animation.
    void OnShowAnimationEnd() {}  // TODO(rewards)
};

}  // namespace Root
