#pragma once
#include "core/State.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace Root {

// One entry of a state stack: the state and its running Run routine, if any.
struct StateData {
    engine::Weak<State> state;
    engine::RoutineHandle run;
};

}  // namespace Root
