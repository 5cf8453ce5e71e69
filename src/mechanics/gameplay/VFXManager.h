#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace Common {

// Small visual effects shared by the mechanics.
class VFXManager {
public:
    // A punch of the object's scale by (pulseX, pulseY) over time seconds, from scale 1; a
    // running pulse of the same object ends first. The completion method (a receiver on the
    // target, or on the object) runs at the end when named.
    static void DoPulse(engine::GameObject* object, const std::string& completeMethod, engine::GameObject* completeTarget,
                        float time, float pulseX, float pulseY);
    static std::string PulseTweenName(const engine::GameObject& object);
};

}  // namespace Common
