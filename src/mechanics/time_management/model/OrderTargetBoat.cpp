#include "mechanics/time_management/model/OrderTargetBoat.h"

namespace TimeManagement {

void OrderTargetBoat::SitDown(int /*chairIndex*/, Root::PathWalker* /*walker*/, engine::Transform* /*transform*/) {}
void OrderTargetBoat::StandUp(Root::PathWalker* walker) { OrderTargetOccupiable::StandUp(walker); }
engine::Routine OrderTargetBoat::Occupy() { co_return; }
engine::Routine OrderTargetBoat::Consume() { co_return; }
engine::Routine OrderTargetBoat::ProceedToCheckout() { co_return; }
engine::Routine OrderTargetBoat::Move(engine::Vec3 /*target*/) { co_return; }
engine::Routine OrderTargetBoat::DistantBoatMove() { co_return; }

}  // namespace TimeManagement
