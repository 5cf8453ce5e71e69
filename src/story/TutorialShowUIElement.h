#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Weak.h"
#include "story/ROOT_Tutorial.h"
#include "story/TutorialTriggerEvent.h"

namespace Root {

// "tut_ShowUIElement": points at UI elements found by name when the trigger fires.
class TutorialShowUIElement : public ROOT_Tutorial {
public:
    void InitTriggerEvent() override;
    void HandleAction() override;
    engine::GameObject* GetObjectToSelect(const std::string& name) override;
    void AssignObject(const std::string& name, engine::GameObject* object);
    size_t RecordedCount() const { return uiObjectsToSelect.size(); }

private:
    std::map<std::string, engine::Weak<engine::GameObject>> uiObjectsToSelect;
};

}  // namespace Root
