#pragma once
#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/OrderTargetOccupiable.h"

namespace engine {
class GameObject;
}

namespace TimeManagement {

// A boat the group rows away in while it consumes; a parking brings it back to a free slot
// (or, in a scene without one, it comes back to its own mooring).
class OrderTargetBoat : public OrderTargetOccupiable {
public:
    float speed = 2;                 // units per second along x
    float sailingOutDistance = -7;   // units along x when the group starts consuming
    bool isMoving = false;
    bool distantBoatIsMoving = false;
    engine::Weak<engine::GameObject> distantBoat;

    void SitDown(int chairIndex, Root::PathWalker* walker, engine::Transform* transform) override;
    void StandUp(Root::PathWalker* walker) override;
    engine::Routine Occupy() override;
    engine::Routine Consume() override;
    engine::Routine ProceedToCheckout() override;
    // Sails the boat (its parent, the customer and the followers) along x to target.
    engine::Routine Move(engine::Vec3 target);
    // The decoration crossing the background while the boat is away.
    engine::Routine DistantBoatMove();
};

}  // namespace TimeManagement
