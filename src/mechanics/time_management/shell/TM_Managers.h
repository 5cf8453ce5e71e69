#pragma once

namespace TimeManagement {

class TM_MainManager;
class TM_ConfigManager;
class TM_EventManager;
class TM_LevelManager;
class TM_PlayerProfile;
class TM_OrderManager;
class TM_OperativeActionManager;
class TM_DebugManager;
class TM_ShellScreens;
class TM_VFXManager;
class TM_AudioManager;
class TM_BalanceManager;
class TM_Timeline;

// How every time-management object reaches the others. Each scene manager is found in the
// loaded scenes on first use and kept until it is destroyed; null while there is none. The
// guidance's own managers are reached through the guidance's registry (TM_GuidanceManagers).
class TM_Managers {
public:
    static TM_MainManager* MainManager();
    static TM_ConfigManager* ConfigManager();
    static TM_EventManager* EventManager();
    static TM_LevelManager* LevelManager();
    // A plain object made on first use and kept for the run.
    static TM_PlayerProfile* PlayerProfile();
    static TM_OrderManager* OrderManager();
    static TM_OperativeActionManager* OperativeActionManager();
    static TM_DebugManager* DebugManager();
    // The screens' side of the shell: the guidance's UI manager, found as its interface.
    static TM_ShellScreens* Screens();
    static TM_VFXManager* VFXManager();
    static TM_AudioManager* AudioManager();
    static TM_BalanceManager* BalanceManager();

    // The level's gameplay timeline, set by the timeline when it starts.
    static TM_Timeline* Timeline();
    // Ignored while a live timeline is held, so a second timeline cannot take over.
    static void SetTimeline(TM_Timeline* timeline);
};

}  // namespace TimeManagement
