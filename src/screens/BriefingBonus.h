#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Root {

// A bonus widget of a briefing: its icon, the image shown while locked, and where an unlock
// indicator sits.
class BriefingBonus : public engine::Component {
public:
    engine::Weak<engine::Image> _icon;
    engine::Weak<engine::Image> _lockedIcon;
    engine::Weak<engine::GameObject> placeForUnlockerIndicator;

    engine::Image* BonusIcon() const { return _icon.Get(); }
    engine::Image* LockedBonusIcon() const { return _lockedIcon.Get(); }
    // Moves the indicator to the world position of placeForUnlockerIndicator.
    void SetUnlockerIndicator(engine::GameObject* /*indicator*/) {}  // TODO(rewards)
};

}  // namespace Root
