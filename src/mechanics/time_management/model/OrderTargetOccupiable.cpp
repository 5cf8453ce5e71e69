#include "mechanics/time_management/model/OrderTargetOccupiable.h"

#include "story/PathWalker.h"

namespace TimeManagement {

OrderTargetOccupiable::OrderTargetOccupiable() { type = Type::Table; }

bool OrderTargetOccupiable::IsReserved() const { return TM_OrderTarget::IsReserved(); }
void OrderTargetOccupiable::Init() { TM_OrderTarget::Init(); }
void OrderTargetOccupiable::FollowerInteract(Follower* /*follower*/, FollowerTarget* /*followerTarget*/) {}
void OrderTargetOccupiable::SitDown(int /*chairIndex*/, Root::PathWalker* /*walker*/, engine::Transform* /*transform*/) {}
Root::Actor::SkeletonType OrderTargetOccupiable::DirToSkeletonType(Root::Node::Dir /*direction*/) { return Root::Actor::SkeletonType::Default; }
engine::Routine OrderTargetOccupiable::Occupy() { co_return; }
engine::Routine OrderTargetOccupiable::Think() { co_return; }
engine::Routine OrderTargetOccupiable::Consume() { co_return; }
void OrderTargetOccupiable::GoToCheckoutPoint() {}
void OrderTargetOccupiable::SetDirty(bool dirty) { TM_OrderTarget::SetDirty(dirty); }
void OrderTargetOccupiable::StandUp(Root::PathWalker* /*walker*/) {}
void OrderTargetOccupiable::VirtualStandUp(Root::PathWalker* /*walker*/) {}
void OrderTargetOccupiable::DisplayConsumeEffects(bool /*show*/) {}
void OrderTargetOccupiable::ShowDishes(bool /*show*/) {}
void OrderTargetOccupiable::PruneOccupants() {}
bool OrderTargetOccupiable::IsOccupant(const Root::PathWalker* /*walker*/) const { return false; }

}  // namespace TimeManagement
