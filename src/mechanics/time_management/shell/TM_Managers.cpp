#include "mechanics/time_management/shell/TM_Managers.h"

namespace TimeManagement {

// TODO(reg): the finds need the other teams' classes; bodies follow once their headers are in.
TM_MainManager* TM_Managers::MainManager() { return {}; }
TM_ConfigManager* TM_Managers::ConfigManager() { return {}; }
TM_TutorialManager* TM_Managers::TutorialManager() { return {}; }
TM_EventManager* TM_Managers::EventManager() { return {}; }
TM_HintManager* TM_Managers::HintManager() { return {}; }
TM_LevelManager* TM_Managers::LevelManager() { return {}; }
TM_PlayerProfile* TM_Managers::PlayerProfile() { return {}; }
TM_OrderManager* TM_Managers::OrderManager() { return {}; }
TM_OperativeActionManager* TM_Managers::OperativeActionManager() { return {}; }
TM_DebugManager* TM_Managers::DebugManager() { return {}; }
TM_UIManager* TM_Managers::UIManager() { return {}; }
TM_VFXManager* TM_Managers::VFXManager() { return {}; }
TM_AudioManager* TM_Managers::AudioManager() { return {}; }
TM_BalanceManager* TM_Managers::BalanceManager() { return {}; }
TM_Timeline* TM_Managers::Timeline() { return {}; }
void TM_Managers::SetTimeline(TM_Timeline*) {}

}  // namespace TimeManagement
