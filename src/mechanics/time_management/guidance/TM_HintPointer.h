#pragma once
#include "core/IHintPointer.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace TimeManagement {

class TM_Customer;

// The on-screen pointer at the object the player should tap next. The core's hint manager
// makes it from its template and hides it; the mechanic's hint manager tells it what to show.
class TM_HintPointer : public engine::Component, public Root::IHintPointer {
public:
    // How far above a target without a hint point the pointer stands, in world units.
    static constexpr float kRaiseWithoutHintPoint = 0.25f;

    engine::Weak<engine::Component> currentHintTarget;
    engine::Weak<TM_Customer> customer;

    // Its object is active.
    bool IsActive() const override;
    // Keeps target and customer; shows when there is a target and show is set.
    void DisplayHint(engine::Component* target, TM_Customer* forCustomer, bool show);
    // Active, at the hint point of the target's object, else just above the target.
    virtual void Show();
    // Inactive, with no target and no customer.
    void Hide() override;
    void Autoplay() override;
};

}  // namespace TimeManagement
