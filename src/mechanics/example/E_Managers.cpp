/*
 * Looks up the template's managers through Reach at each call and stores no pointer here. The
 * includes supply the full classes, which the header only declares.
 */
#include "mechanics/example/E_Managers.h"

#include "core/Reach.h"
#include "mechanics/example/E_DebugManager.h"
#include "mechanics/example/E_LevelManager.h"
#include "mechanics/example/E_MainManager.h"
#include "mechanics/example/E_Parts.h"

namespace Example {

// Reach can give null, so callers should test the result before use.
E_MainManager* E_Managers::MainManager() { return Root::Reach<E_MainManager>(); }
E_LevelManager* E_Managers::LevelManager() { return Root::Reach<E_LevelManager>(); }
E_UIManager* E_Managers::UIManager() { return Root::Reach<E_UIManager>(); }
E_ConfigManager* E_Managers::ConfigManager() { return Root::Reach<E_ConfigManager>(); }
E_BalanceManager* E_Managers::BalanceManager() { return Root::Reach<E_BalanceManager>(); }
E_DebugManager* E_Managers::DebugManager() { return Root::Reach<E_DebugManager>(); }

}  // namespace Example
