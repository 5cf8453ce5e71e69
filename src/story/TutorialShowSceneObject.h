#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Weak.h"
#include "story/ROOT_Tutorial.h"
#include "story/TutorialDynamicObject.h"

namespace Root {

// "tut_ShowSceneObject": a hidden object under the map menu's tutorial objects shows until the player taps anywhere.
class TutorialShowSceneObject : public ROOT_Tutorial {
public:
    // The child of the map menu that holds the objects this kind shows.
    static inline const std::string TutorialObjectsParentName = "TutorialObjects";

    void Init(const TutorialData& data, std::unique_ptr<TutorialTriggerEvent> trigger, std::function<void()> onActivation,
              ObjectAction handleAction, ObjectAction clearAction) override;
    void Activate() override;
    void FinishCurrentEvent() override;
    void CloseTutorial() override;
    engine::GameObject* ObjectToShow() const { return objectToShow.Get(); }

private:
    void FindObjectToShow(bool activating);

    engine::Weak<engine::GameObject> objectToShow;
    engine::Weak<TutorialDynamicObject> dynamicObject;
    bool searched_ = false;  // looked for under a map menu that was there
};

}  // namespace Root
