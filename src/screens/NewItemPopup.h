#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Root {

// The floating label over an item new in a level: it removes itself at the end of its show
// animation, and with the level's gameplay.
class NewItemPopup : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    // Bound by name in the show animation.
    void OnShowAnimationEnd();

private:
    engine::Subscription clear_;
};

}  // namespace Root
