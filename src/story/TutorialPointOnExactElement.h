#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Weak.h"
#include "story/ROOT_Tutorial.h"
#include "story/TutorialTriggerEvent.h"

namespace Root {

// "tut_PointOnExactElement": points at the instance under the search area named by "#parameter", not at the first object of that name.
class TutorialPointOnExactElement : public ROOT_Tutorial {
public:
    void InitTriggerEvent() override;
    void HandleAction() override;
    engine::GameObject* GetObjectToSelect(const std::string& name) override;
    void AssignObject(const AssignableObject& object);
    bool HasExactObject(const std::string& name) const { return exactObjectsFound.contains(name); }

private:
    std::map<std::string, engine::Weak<engine::GameObject>> exactObjectsFound;
};

}  // namespace Root
