#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Root {

class Actor;

// A seat at a path target. Sitting puts the actor on the chair, a little in front of it, and
// shows the actor's sitting legs at the chair.
class Chair : public engine::Component {
public:
    static constexpr float SIT_DEPTH_OFFSET = 0.05f;

    void Sit(Actor* actor);
    engine::Vec3 Position() const;
    engine::Vec3 SitPosition() const;
};

}  // namespace Root
