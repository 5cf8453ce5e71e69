#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "story/Node.h"

namespace engine {
class SpriteRenderer;
}

namespace Root {

class Actor;

// A seat at a path target. Sitting puts the actor on the chair, a little in front of it, and
// shows the actor's sitting legs at the chair.
class Chair : public engine::Component {
public:
    static constexpr float SIT_DEPTH_OFFSET = 0.05f;

    // Which way a seated actor faces; the dish shown at the seat.
    Node::Dir direction = Node::Dir::S;
    engine::Weak<engine::SpriteRenderer> dishRenderer;

    void Sit(Actor* actor);
    engine::Vec3 Position() const;
    engine::Vec3 SitPosition() const;
};

}  // namespace Root
