#pragma once
#include <functional>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "mechanics/time_management/model/TM_OrderTarget.h"

namespace Root {
class PathWalker;
}

namespace TimeManagement {

// An order target for a simple service: the customer asks for a service shown as an icon,
// not for items, and a worker performs it at the simple service point on the same object.
// The customer shows full hearts while being served and gets its own back afterwards.
class OrderTargetSimple : public TM_OrderTarget {
public:
    engine::Sprite serviceIcon;
    bool hideWhenNoOrder = false;
    // The tap-to-target controller picks this target before any other collider under the finger.
    bool forceClickPriority = false;
    float _initialSatisfaction = 0;

    // Remembers the customer's satisfaction and fills it up, then the common arrival.
    void Interact(Root::PathWalker* walker, std::function<void()> onFinish) override;
    // With hideWhenNoOrder the target starts hidden.
    void Init() override;
    // Every sprite renderer and 2-D collider of the object and its children off / on.
    void Disable();
    void Enable();
    // The customer's satisfaction as it was on arrival.
    void RenewSatisfaction();
    // Sits the customer down when there is a seat, then the common occupy on the target.
    engine::Routine Occupy();
    // Shows the service icon and waits until the service is done or patience runs out.
    engine::Routine Order();
    // The order step of story customers: the same order, run on the target.
    engine::Routine TimeoutOrder();
    engine::Routine OnServiceFinished();

private:
    engine::Weak<TM_Customer> orderCustomer_;
};

}  // namespace TimeManagement
