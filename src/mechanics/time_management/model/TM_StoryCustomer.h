#pragma once
#include "mechanics/time_management/model/TM_Customer.h"

namespace TimeManagement {

// A story character of the script served like a customer; never paid for nor deleted.
class TM_StoryCustomer : public TM_Customer {
public:
    // Next action Occupy, a fresh empty order list, satisfaction 5.
    void Init();
    // Also joins the order manager's list; the given satisfaction is not used: a story
    // customer starts every order at 5.
    void Init(float initialSatisfaction) override;
    bool CanDeleteCustomer() const override { return false; }
    bool IsStoryCustomer() const override { return true; }
    // Leaves its event's active list and gives up its place; it stays in the level.
    void InstantLeave() override;
    // A story customer is never sent to a despawn spot: its unfinished order fails and it
    // gives up its place where it stands.
    void Leave(bool forcedLeave) override;
};

}  // namespace TimeManagement
