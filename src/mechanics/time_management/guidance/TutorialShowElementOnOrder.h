#pragma once
#include <map>
#include <string>

#include "engine/core/Weak.h"
#include "mechanics/time_management/guidance/TM_Tutorial.h"
#include "story/TutorialTriggerEvent.h"

namespace engine {
class GameObject;
}

namespace TimeManagement {

// "tut_ShowElementOnOrder": its trigger hands it the order bubble of the customer concerned,
// under the name of its first object to spotlight, so the spotlight lands on that bubble.
class TutorialShowElementOnOrder : public TM_Tutorial {
public:
    // Assigned objects by the name they stand in for; a gone object falls back to the name.
    std::map<std::string, engine::Weak<engine::GameObject>> orderObjectsToSelect;

    // The trigger fires the tutorial's handling and assigns through AssignObjectAndHandle.
    void InitTriggerEvent() override;
    // Keeps the object under the name, replacing an earlier one.
    void AssignObjectAndHandle(const Root::AssignableObject& assigned);
    // The assigned object of that name while it lives, else the object found by name.
    engine::GameObject* GetObjectToSelect(const std::string& name) override;
};

}  // namespace TimeManagement
