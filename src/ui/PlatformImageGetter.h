#pragma once
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "ui/InputEnums.h"

namespace Root {

// Gives the picture of a controller button on the platform the game runs on.
class PlatformImageGetter : public engine::Component {
public:
    // An empty sprite when the platform has no picture for the button.
    virtual engine::Sprite GetSprite(PlatfromControllerButton button) const = 0;
};

}  // namespace Root
