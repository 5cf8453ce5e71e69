#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"
#include "story/Chair.h"

namespace TimeManagement {

// A place where a customer group sits down.
class OrderTargetOccupiable : public TM_OrderTarget {
public:
    OrderTargetOccupiable() { type = Type::Table; }
    // Seat 0 is the leader's; seat i belongs to the i-th follower spot.
    std::vector<engine::Weak<Root::Chair>> chairs;
};

}  // namespace TimeManagement
