#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "mechanics/gameplay/ROOT_Objective.h"

namespace TimeManagement {

class TM_EventManager;
class TM_Order;

// Fails at the first order of a watched customer served successfully (any customer when the
// list is empty); a name watches every customer whose object name starts with it.
class DontServeCustomersSideObjective : public Root::ROOT_Objective {
public:
    std::vector<std::string> customerNames;

    void Init() override;
    void UnsubscribeFromEvents() override;
    std::string GetObjectivesName() const override { return "_dont_serve_customers"; }

private:
    void OnOrderComplete(TM_Order* order, bool success);

    engine::Weak<TM_EventManager> bus_;
    engine::Subscription orderComplete_;
};

}  // namespace TimeManagement
