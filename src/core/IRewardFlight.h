#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "core/Services.h"

namespace engine {
class GameObject;
}

namespace Root {

// How a flying object's picture fades over its flight (ui's ROOT_FlyingObject::FadeType).
enum class FlyingFadeType : int { None = 0, FadeIn = 1, FadeOut = 2 };

// The flying canvas drawn above the popups, as the core's shared reward flight reaches it
// (the canvas lives in ui, above core). The UI wires the real one at start-up; tests hand
// in their own.
class IRewardFlight {
public:
    virtual ~IRewardFlight() = default;

    // Launches one coin-type item from `from` to `to` (world points) with its peak to the
    // side, no pulse, the natural image size, the default flight time and the purchase
    // landing; false when there is no canvas to fly on.
    virtual bool FlyRewardOnTop(engine::GameObject* flyingTemplate, engine::Vec3 from, engine::Vec3 to,
                                std::function<void()> callback, const engine::Sprite& image, bool scaleImage,
                                FlyingFadeType fade) = 0;
};

}  // namespace Root
