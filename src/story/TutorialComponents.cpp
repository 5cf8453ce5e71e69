/*
 * Registers two component types with the global registry, tying each type and field to a string
 * key.
 */
#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "story/ROOT_TutorialManager.h"
#include "story/StoryComponents.h"
#include "story/TutorialDynamicObject.h"

namespace Root {

void RegisterTutorialComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // The keys are plain strings, separate from the C++ identifiers: renaming a member leaves its
    // key unchanged unless the string is edited too.
    r.Register<ROOT_TutorialManager>("ROOT_TutorialManager")
        .Field("dummyObject", &ROOT_TutorialManager::dummyObject)
        .Field("SpotLight", &ROOT_TutorialManager::SpotLight)
        .Field("SearchLight", &ROOT_TutorialManager::SearchLight);
    // isHiding and OnNextHide are left out because they are run-time state that Show and Hide work
    // with, not settings.
    r.Register<TutorialDynamicObject>("TutorialDynamicObject")
        .Field("exitTarget", &TutorialDynamicObject::exitTarget)
        .Field("startPosition", &TutorialDynamicObject::startPosition)
        .Field("targetExitScale", &TutorialDynamicObject::targetExitScale)
        .Field("messageText", &TutorialDynamicObject::messageText)
        .Field("animationsTime", &TutorialDynamicObject::animationsTime)
        .Field("showAnimationTriggers", &TutorialDynamicObject::showAnimationTriggers)
        .Field("animator", &TutorialDynamicObject::animator);
}

}  // namespace Root
