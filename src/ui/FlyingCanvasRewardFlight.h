#pragma once
#include "core/IRewardFlight.h"

namespace Root {

// The core's reward flight on the UI manager's flyingCanvasOnTop.
class FlyingCanvasRewardFlight : public IRewardFlight {
public:
    bool FlyRewardOnTop(engine::GameObject* /*flyingTemplate*/, engine::Vec3 /*from*/, engine::Vec3 /*to*/,
                        std::function<void()> /*callback*/, const engine::Sprite& /*image*/, bool /*scaleImage*/,
                        FlyingFadeType /*fade*/) override {
        return false;  // TODO(rewards)
    }
};

}  // namespace Root
