#pragma once
#include <vector>

#include "engine/core/Weak.h"
#include "mechanics/time_management/model/OperativeTarget.h"

namespace TimeManagement {

class TM_OrderTarget;

// The checkout: its own object's order target heads the checkout queue, and the order
// targets on that queue's spots are its lines.
class CheckoutRegister : public OperativeTarget {
public:
    engine::Weak<TM_OrderTarget> OrderTarget;
    std::vector<engine::Weak<TM_OrderTarget>> _checkoutLines;

    // Finds the order target on its own object and the lines on that target's queue spots.
    void Init();
};

}  // namespace TimeManagement
