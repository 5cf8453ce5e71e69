#pragma once

namespace Merge {

class MRG_MainManager;
class MRG_BoardManager;
class MRG_IOManager;
class MRG_MoveOnBoardManager;
class MRG_MergeManager;
class MRG_EnergyManager;
class MRG_EventManager;
class MRG_SheetManager;
class MRG_DiaryManager;
class MRG_ConfigManager;
class MRG_CurrencyManager;
class MRG_UIManager;
class MRG_FlyingManager;
class MRG_MoveOnScreenManager;
class MRG_BalanceManager;
class MRG_DebugManager;
class MRG_ObjectivesManager;
class MRG_LevelManager;
class MRG_HintManager;
class MRG_SoftFailManager;

// How every merge class reaches the mechanic's managers. Each accessor finds the first
// component of its class in the loaded scenes, inactive objects included, and keeps it until
// it is destroyed; null while there is none (searched again on the next call once the scenes
// have changed). Accessors are named after the class they return, so the types are spelt
// qualified here.
class MRG_Managers {
public:
    static Merge::MRG_MainManager* MRG_MainManager();
    static Merge::MRG_BoardManager* MRG_BoardManager();
    static Merge::MRG_IOManager* MRG_IOManager();
    static Merge::MRG_MoveOnBoardManager* MRG_MoveOnBoardManager();
    static Merge::MRG_MergeManager* MRG_MergeManager();
    static Merge::MRG_EnergyManager* MRG_EnergyManager();
    static Merge::MRG_EventManager* MRG_EventManager();
    static Merge::MRG_SheetManager* MRG_SheetManager();
    static Merge::MRG_DiaryManager* MRG_DiaryManager();
    static Merge::MRG_ConfigManager* MRG_ConfigManager();
    static Merge::MRG_CurrencyManager* MRG_CurrencyManager();
    static Merge::MRG_UIManager* MRG_UIManager();
    static Merge::MRG_FlyingManager* MRG_FlyingManager();
    static Merge::MRG_MoveOnScreenManager* MRG_MoveOnScreenManager();
    static Merge::MRG_BalanceManager* MRG_BalanceManager();
    static Merge::MRG_DebugManager* MRG_DebugManager();
    static Merge::MRG_ObjectivesManager* MRG_ObjectivesManager();
    static Merge::MRG_LevelManager* MRG_LevelManager();
    static Merge::MRG_HintManager* MRG_HintManager();
    static Merge::MRG_SoftFailManager* MRG_SoftFailManager();
};

}  // namespace Merge
