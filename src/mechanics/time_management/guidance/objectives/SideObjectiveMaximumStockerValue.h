#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Weak.h"
#include "mechanics/gameplay/ROOT_Objective.h"

namespace TimeManagement {

class TM_EventManager;
class TM_Stocker;

// Fails when a watched stocker (any, when the list is empty) is restocked above maximumValue.
class SideObjectiveMaximumStockerValue : public Root::ROOT_Objective {
public:
    int maximumValue = 0;
    std::vector<std::string> stockerNames;

    void Init() override;
    void UnsubscribeFromEvents() override;
    std::string GetObjectivesName() const override { return "SideObjectiveMaximumStockerValue"; }

private:
    void OnStockerRestocked(TM_Stocker* stocker);

    engine::Weak<TM_EventManager> bus_;
    engine::Subscription stockerRestocked_;
};

}  // namespace TimeManagement
