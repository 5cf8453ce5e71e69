/*
 * Gives merge code one place to reach the mechanic's managers, with each accessor passing straight
 * through to Root::Reach for its class. Nothing is stored here, so a result is the same one a
 * direct Reach call gives, and it may be null. The manager headers are included because Reach
 * depends on Root::Lookup, which a manager such as MRG_MergeManager specialises in its own header;
 * the specialisation has to be visible where Reach is instantiated. A new manager needs a forward
 * declaration and an accessor in the header, and its include and definition here.
 */
#include "mechanics/merge/MRG_Managers.h"

#include "core/Reach.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_ConfigManager.h"
#include "mechanics/merge/MRG_CurrencyManager.h"
#include "mechanics/merge/MRG_DebugManager.h"
#include "mechanics/merge/MRG_EnergyManager.h"
#include "mechanics/merge/MRG_DiaryManager.h"
#include "mechanics/merge/MRG_EventManager.h"
#include "mechanics/merge/MRG_FlyingManager.h"
#include "mechanics/merge/MRG_HintManager.h"
#include "mechanics/merge/MRG_IOManager.h"
#include "mechanics/merge/MRG_LevelManager.h"
#include "mechanics/merge/MRG_MainManager.h"
#include "mechanics/merge/MRG_MergeManager.h"
#include "mechanics/merge/MRG_MoveOnBoardManager.h"
#include "mechanics/merge/MRG_MoveOnScreenManager.h"
#include "mechanics/merge/MRG_UIManager.h"
#include "mechanics/merge/MRG_ObjectivesManager.h"
#include "mechanics/merge/MRG_SoftFailManager.h"
#include "mechanics/merge/MRG_FrameworkSubclasses.h"

namespace Merge {

// The template argument has to be qualified: inside a member function of MRG_Managers the bare
// name MRG_MainManager finds the accessor, which is a function and not a type. The same holds for
// the accessors below.
Merge::MRG_MainManager* MRG_Managers::MRG_MainManager() { return Root::Reach<Merge::MRG_MainManager>(); }
Merge::MRG_BoardManager* MRG_Managers::MRG_BoardManager() { return Root::Reach<Merge::MRG_BoardManager>(); }
Merge::MRG_IOManager* MRG_Managers::MRG_IOManager() { return Root::Reach<Merge::MRG_IOManager>(); }
Merge::MRG_MoveOnBoardManager* MRG_Managers::MRG_MoveOnBoardManager() { return Root::Reach<Merge::MRG_MoveOnBoardManager>(); }
Merge::MRG_MergeManager* MRG_Managers::MRG_MergeManager() { return Root::Reach<Merge::MRG_MergeManager>(); }
Merge::MRG_EnergyManager* MRG_Managers::MRG_EnergyManager() { return Root::Reach<Merge::MRG_EnergyManager>(); }
Merge::MRG_EventManager* MRG_Managers::MRG_EventManager() { return Root::Reach<Merge::MRG_EventManager>(); }
Merge::MRG_SheetManager* MRG_Managers::MRG_SheetManager() { return Root::Reach<Merge::MRG_SheetManager>(); }
Merge::MRG_DiaryManager* MRG_Managers::MRG_DiaryManager() { return Root::Reach<Merge::MRG_DiaryManager>(); }
// MRG_MainConfig::Start and the main manager's start-up reach this manager through Root::Reach
// directly, by the same lookup, so a change to how it is found belongs in its Lookup and not here.
Merge::MRG_ConfigManager* MRG_Managers::MRG_ConfigManager() { return Root::Reach<Merge::MRG_ConfigManager>(); }
Merge::MRG_CurrencyManager* MRG_Managers::MRG_CurrencyManager() { return Root::Reach<Merge::MRG_CurrencyManager>(); }
Merge::MRG_FlyingManager* MRG_Managers::MRG_FlyingManager() { return Root::Reach<Merge::MRG_FlyingManager>(); }
Merge::MRG_UIManager* MRG_Managers::MRG_UIManager() { return Root::Reach<Merge::MRG_UIManager>(); }
Merge::MRG_MoveOnScreenManager* MRG_Managers::MRG_MoveOnScreenManager() { return Root::Reach<Merge::MRG_MoveOnScreenManager>(); }
Merge::MRG_BalanceManager* MRG_Managers::MRG_BalanceManager() { return Root::Reach<Merge::MRG_BalanceManager>(); }
Merge::MRG_DebugManager* MRG_Managers::MRG_DebugManager() { return Root::Reach<Merge::MRG_DebugManager>(); }
Merge::MRG_ObjectivesManager* MRG_Managers::MRG_ObjectivesManager() { return Root::Reach<Merge::MRG_ObjectivesManager>(); }
Merge::MRG_LevelManager* MRG_Managers::MRG_LevelManager() { return Root::Reach<Merge::MRG_LevelManager>(); }
Merge::MRG_HintManager* MRG_Managers::MRG_HintManager() { return Root::Reach<Merge::MRG_HintManager>(); }
Merge::MRG_SoftFailManager* MRG_Managers::MRG_SoftFailManager() { return Root::Reach<Merge::MRG_SoftFailManager>(); }

}  // namespace Merge
