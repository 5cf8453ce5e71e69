#pragma once
#include "engine/core/Weak.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_PathTarget.h"

namespace TimeManagement {

// The kind of a worker's interaction; the gameplay core counts series by it. At namespace
// scope so the event bus can declare it ahead.
enum class InteractionType : int { Default = 0, Service = 1, Cleaning = 2, Checkout = 3, NoNo = 4 };

// A place on the walking graph where a worker works.
class OperativeTarget : public TM_PathTarget {
public:
    using InteractionType = TimeManagement::InteractionType;

    TM_Operative::Role operativeRole = TM_Operative::Role::Main;
    InteractionType interactionType = InteractionType::Default;
    // When queued, the whole target pulses instead of each active item on it.
    bool forcePulseOnClick = false;
    engine::Weak<TM_Operative> operative;  // the worker that last arrived
};

}  // namespace TimeManagement
