#include "mechanics/time_management/guidance/TM_TutorialManager.h"

namespace TimeManagement {

// TODO(reg): every body below.
Mechanics::TutorialObjectAction TM_TutorialManager::ObjectActionHandler() { return {}; }
Mechanics::TutorialObjectAction TM_TutorialManager::ObjectClearHandler() { return {}; }
Root::ROOT_TutorialTriggerEventManager* TM_TutorialManager::TriggerEventManager() { return {}; }
std::shared_ptr<Root::ROOT_Tutorial> TM_TutorialManager::GetTutorialInstanceByID(const std::string&) { return {}; }

}  // namespace TimeManagement
