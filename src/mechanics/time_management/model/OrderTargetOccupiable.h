#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "story/Actor.h"
#include "story/Chair.h"
#include "story/Node.h"

namespace Root {
class PathWalker;
}

namespace TimeManagement {

class FollowerTarget;

// A place where a customer group sits down: the leader on seat 0 when it occupies, each
// follower on its own seat when it arrives; thinking waits for the whole group, eating takes
// a timed step with dishes on the seats.
class OrderTargetOccupiable : public TM_OrderTarget {
public:
    OrderTargetOccupiable();

    bool useSitSkeleton = true;
    // Seat 0 is the leader's; seat i belongs to the i-th follower spot.
    std::vector<engine::Weak<Root::Chair>> chairs;
    std::vector<engine::Weak<Root::Chair>> occupiedChairs;  // in seating order
    std::vector<engine::Weak<Root::PathWalker>> occupants;

    // Also while anybody still sits here.
    bool IsReserved() const override;
    void Init() override;
    // A follower reached its spot: it sits on the seat of that spot.
    virtual void FollowerInteract(Follower* follower, FollowerTarget* followerTarget);
    virtual void SitDown(int chairIndex, Root::PathWalker* walker, engine::Transform* transform);
    static Root::Actor::SkeletonType DirToSkeletonType(Root::Node::Dir direction);

    engine::Routine Occupy() override;
    engine::Routine Think() override;
    engine::Routine Consume() override;
    void GoToCheckoutPoint() override;
    void SetDirty(bool dirty) override;
    void StandUp(Root::PathWalker* walker) override;
    void VirtualStandUp(Root::PathWalker* walker) override;
    void DisplayConsumeEffects(bool show) override;
    void ShowDishes(bool show);

protected:
    // Drops destroyed walkers from occupants.
    void PruneOccupants();
    bool IsOccupant(const Root::PathWalker* walker) const;
};

}  // namespace TimeManagement
