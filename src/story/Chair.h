#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
}

namespace Root {

class Actor;

// A seat at a path target. Sitting puts the actor on the chair, a little in front of it, and
// shows the actor's sitting legs there.
class Chair : public engine::Component {
public:
    static constexpr float SIT_DEPTH_OFFSET = 0.05f;
    // Shown while someone sits; may be absent.
    engine::Weak<engine::GameObject> sittingLegs;

    void Sit(Actor* actor);
    // Hides the legs again.
    void StandUp();
    engine::Vec3 Position() const;
    engine::Vec3 SitPosition() const;
};

}  // namespace Root
