#pragma once
#include <type_traits>

#include "mechanics/gameplay/ROOT_Objective.h"
#include "mechanics/gameplay/TimeoutSideObjective.h"
#include "mechanics/time_management/guidance/objectives/SideObjectiveEvents.h"

namespace TimeManagement {

// What every side objective of this mechanic shares on top of its framework base: Init adds
// its handlers to `events`, and dropping the handlers (on Complete, Clear and destruction)
// removes exactly those.
template <class Base>
class TM_SideObjectiveOf : public Base {
    static_assert(std::is_base_of_v<Root::ROOT_Objective, Base>);

public:
    void UnsubscribeFromEvents() override {
        events.DropAll();
        Base::UnsubscribeFromEvents();
    }

protected:
    // One step towards the goal, success once it is reached.
    void ScoreAndCheck() {
        this->Score();
        this->CheckSuccess();
    }
    // Kinds whose every event can end them: the goal reached, they end with that event's
    // own outcome.
    void CompleteAtGoal(bool success) {
        if (!this->IsComplete() && this->Count() >= this->goal) this->Complete(success);
    }

    SideObjectiveEvents events;
};

using TM_SideObjective = TM_SideObjectiveOf<Root::ROOT_Objective>;
using TM_TimeoutSideObjective = TM_SideObjectiveOf<Root::TimeoutSideObjective>;

}  // namespace TimeManagement
