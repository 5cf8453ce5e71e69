#pragma once
#include "engine/core/Routine.h"
#include "mechanics/time_management/model/TM_Customer.h"

namespace TimeManagement {

// A story character of the script served like a customer: never paid for, never sent to a
// despawn spot, never deleted as a leftover. After each order it stays where it is, ready
// for the next one.
class TM_StoryCustomer : public TM_Customer {
public:
    // The last action routine it started, so it stops exactly that one.
    engine::RoutineHandle lastActionRoutine;

    // Next action Occupy, a fresh empty order list, satisfaction 5 (and the fill patience).
    void Init();
    // Also joins the order manager's list; the given satisfaction is not used: a story
    // customer starts every order at 5.
    void Init(float initialSatisfaction) override;
    bool CanDeleteCustomer() const override { return false; }
    bool IsStoryCustomer() const override { return true; }
    // Its own machine: occupy, think, a timeout order, consume, then the end of the order.
    void PerformNextAction() override;
    // Leaves its event's active list and its target; it stays, its order unfinished.
    void InstantLeave() override;
    // Patience falls at the simple-service speed; at zero an open order fails and the
    // customer is sent away (which for a story customer ends the order where it stands).
    void OnUpdate() override;

    // Waits one frame, then the customer is ready for its next order: bubble hidden, out of
    // its event's active list, next action Occupy, satisfaction 5, no order target.
    engine::Routine FinishOrder();

protected:
    // No place to run its step at: its open order fails and it finishes where it stands.
    void GiveUp() override;
};

}  // namespace TimeManagement
