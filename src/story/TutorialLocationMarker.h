#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Weak.h"
#include "story/ROOT_Tutorial.h"
#include "story/TutorialTriggerEvent.h"

namespace Root {

// "tut_ShowMarker": points at a map marker; its trigger hands over the marker's button.
class TutorialLocationMarker : public ROOT_Tutorial {
public:
    void InitTriggerEvent() override;
    engine::GameObject* GetObjectToSelect(const std::string& name) override;
    void AssignOrderObjectToSpotlight(const AssignableObject& object);
    const std::optional<AssignableObject>& OrderObjectToSpotlight() const { return orderObjectToSpotlight; }

private:
    std::optional<AssignableObject> orderObjectToSpotlight;
    engine::Weak<engine::GameObject> assignedObject_;
};

}  // namespace Root
