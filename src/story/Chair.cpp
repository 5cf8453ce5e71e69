/*
 * Seats an actor by moving it to the chair's position less SIT_DEPTH_OFFSET in z, then enabling
 * its sitting legs at the unshifted position.
 */
#include "story/Chair.h"

#include "engine/core/GameObject.h"
#include "story/Actor.h"

namespace Root {

engine::Vec3 Chair::Position() const { return GetTransform().Position(); }

engine::Vec3 Chair::SitPosition() const { return Position() - engine::Vec3(0, 0, SIT_DEPTH_OFFSET); }

void Chair::Sit(Actor* actor) {
    if (!actor) return;
    actor->GetTransform().SetPosition(SitPosition());
    actor->EnableSitLegs(Position());
}

}  // namespace Root
