/*
 * Forwards each getter to Root::Reach, with the wanted manager's type as the key, so callers need
 * only the light header while the full class headers stay here. This class stores no pointer of
 * its own: every call asks Reach again. Setting the timeline is the one call that goes elsewhere,
 * to TM_Timeline itself.
 */
#include "mechanics/time_management/shell/TM_Managers.h"

#include "core/Reach.h"
#include "mechanics/time_management/model/TM_OperativeActionManager.h"
#include "mechanics/time_management/model/TM_OrderManager.h"
#include "mechanics/time_management/shell/TM_AudioManager.h"
#include "mechanics/time_management/shell/TM_BalanceManager.h"
#include "mechanics/time_management/shell/TM_ConfigManager.h"
#include "mechanics/time_management/shell/TM_DebugManager.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TM_LevelManager.h"
#include "mechanics/time_management/shell/TM_MainManager.h"
#include "mechanics/time_management/shell/TM_PlayerProfile.h"
#include "mechanics/time_management/shell/TM_ShellScreens.h"
#include "mechanics/time_management/shell/TM_Timeline.h"
#include "mechanics/time_management/shell/TM_VFXManager.h"

namespace TimeManagement {

TM_MainManager* TM_Managers::MainManager() { return Root::Reach<TM_MainManager>(); }
TM_ConfigManager* TM_Managers::ConfigManager() { return Root::Reach<TM_ConfigManager>(); }
TM_EventManager* TM_Managers::EventManager() { return Root::Reach<TM_EventManager>(); }
TM_BalanceManager* TM_Managers::BalanceManager() { return Root::Reach<TM_BalanceManager>(); }

// Uses the same lookup call as the scene managers, so whatever makes the profile differ from them
// is decided behind Reach for this type, not here.
TM_PlayerProfile* TM_Managers::PlayerProfile() { return Root::Reach<TM_PlayerProfile>(); }

TM_LevelManager* TM_Managers::LevelManager() { return Root::Reach<TM_LevelManager>(); }
TM_OrderManager* TM_Managers::OrderManager() { return Root::Reach<TM_OrderManager>(); }
TM_OperativeActionManager* TM_Managers::OperativeActionManager() { return Root::Reach<TM_OperativeActionManager>(); }
TM_DebugManager* TM_Managers::DebugManager() { return Root::Reach<TM_DebugManager>(); }
TM_VFXManager* TM_Managers::VFXManager() { return Root::Reach<TM_VFXManager>(); }
TM_AudioManager* TM_Managers::AudioManager() { return Root::Reach<TM_AudioManager>(); }

TM_ShellScreens* TM_Managers::Screens() { return Root::Reach<TM_ShellScreens>(); }

TM_Timeline* TM_Managers::Timeline() { return Root::Reach<TM_Timeline>(); }
// Hold is a static member of TM_Timeline, so this line needs that class's full definition; the
// forward declaration in the header is not enough.
void TM_Managers::SetTimeline(TM_Timeline* timeline) { TM_Timeline::Hold(timeline); }

}  // namespace TimeManagement
