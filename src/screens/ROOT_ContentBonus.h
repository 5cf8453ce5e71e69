#pragma once
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Root {

// A bonus widget of a template: an icon with a tick or a cross.
class ROOT_ContentBonus : public engine::Component {
public:
    engine::Weak<engine::Image> _icon;
    engine::Weak<engine::GameObject> _tickObject, _crossObject;

    engine::Image* BonusIcon() const { return _icon.Get(); }
    engine::GameObject* BonusTickObject() const { return _tickObject.Get(); }
    engine::GameObject* BonusCrossObject() const { return _crossObject.Get(); }

    virtual void ToggleBonus(bool /*show*/) {}  // TODO(rewards)
};

}  // namespace Root
