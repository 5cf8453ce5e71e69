/*
 * Declares a tutorial that resolves its target popup once in Init and answers object lookups from
 * it afterwards.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Weak.h"
#include "story/ROOT_Tutorial.h"
#include "ui/Popup.h"

namespace Root {

// "tut_ShowOnPopup": points at objects inside the popup named by "#parameter".
class ROOT_TutorialShowOnPopup : public ROOT_Tutorial {
public:
    void Init(const TutorialData& data, std::unique_ptr<TutorialTriggerEvent> trigger, std::function<void()> onActivation,
              ObjectAction handleAction, ObjectAction clearAction) override;
    engine::GameObject* GetObjectToSelect(const std::string& name) override;
    // Can be null, so callers must check the result before using it.
    Popup* TargetPopup() const { return targetPopup.Get(); }

protected:
    // Weak, so the tutorial does not keep the popup alive; read it through Get each time.
    engine::Weak<Popup> targetPopup;
};

}  // namespace Root
