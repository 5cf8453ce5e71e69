#include "mechanics/time_management/guidance/TM_TutorialManager.h"

#include "core/FindCached.h"
#include "mechanics/time_management/shell/TM_Managers.h"
#include "story/ROOT_TutorialManager.h"

namespace TimeManagement {

TM_TutorialManager* TM_Managers::TutorialManager() { return Root::FindCachedOnce<TM_TutorialManager>(); }

Mechanics::TutorialObjectAction TM_TutorialManager::ObjectActionHandler() {
    Root::ROOT_TutorialManager* core = Root::ROOT_TutorialManager::Current();
    return core ? core->ObjectActionHandler() : Mechanics::TutorialObjectAction{};
}

Mechanics::TutorialObjectAction TM_TutorialManager::ObjectClearHandler() {
    Root::ROOT_TutorialManager* core = Root::ROOT_TutorialManager::Current();
    return core ? core->ObjectClearHandler() : Mechanics::TutorialObjectAction{};
}

Root::ROOT_TutorialTriggerEventManager* TM_TutorialManager::TriggerEventManager() {
    Root::ROOT_TutorialManager* core = Root::ROOT_TutorialManager::Current();
    return core ? core->TriggerEventManager.get() : nullptr;
}

// Null: the core then makes its own kind of that id.
std::shared_ptr<Root::ROOT_Tutorial> TM_TutorialManager::GetTutorialInstanceByID(const std::string&) { return nullptr; }

}  // namespace TimeManagement
