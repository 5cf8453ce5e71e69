#pragma once
#include "engine/render/Sprite.h"
#include "ui/PlatformImageGetter.h"

namespace Root {

// The console's button pictures. The console build supplies them; here it gives none, so
// button images stay hidden.
class ConsoleImageGetter : public PlatformImageGetter {
public:
    engine::Sprite left, up, right, down, X, Y, A, B, leftSingle, upSingle, rightSingle, downSingle, settings,
        rightBumper, leftBumper;

    engine::Sprite GetSprite(PlatfromControllerButton /*button*/) const override { return {}; }
};

}  // namespace Root
