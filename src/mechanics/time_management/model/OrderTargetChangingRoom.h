#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "mechanics/time_management/model/OrderTargetOccupiable.h"

namespace Root {
class ROOT_PathTarget;
}

namespace TimeManagement {

// A changing room the customer (and its followers) walk into to consume.
class OrderTargetChangingRoom : public OrderTargetOccupiable {
public:
    OrderTargetChangingRoom() { type = Type::ChangingRoom; }

    engine::Weak<Root::ROOT_PathTarget> insideTarget;
    std::vector<engine::Weak<Root::ROOT_PathTarget>> followersInsideTargets;

    engine::Routine Consume() override;
};

}  // namespace TimeManagement
