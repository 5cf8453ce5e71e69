#include "mechanics/match3/M3_Managers.h"

#include "core/FindCachedIncludingInactive.h"
#include "mechanics/match3/M3_ConfigManager.h"
#include "mechanics/match3/M3_EventManager.h"
#include "mechanics/match3/M3_GameplayCore.h"
#include "mechanics/match3/M3_LevelManager.h"
#include "mechanics/match3/M3_MainManager.h"
#include "mechanics/match3/M3_SpellsManager.h"
#include "mechanics/match3/M3_TilesManager.h"
#include "mechanics/match3/M3_UIManager.h"

namespace Match3 {

M3_GameplayCore* M3_Managers::GameplayCore() { return Root::FindCachedOnceIncludingInactive<M3_GameplayCore>(); }
M3_MainManager* M3_Managers::MainManager() { return Root::FindCachedOnceIncludingInactive<M3_MainManager>(); }
M3_LevelManager* M3_Managers::LevelManager() { return Root::FindCachedOnceIncludingInactive<M3_LevelManager>(); }
M3_ConfigManager* M3_Managers::ConfigManager() { return Root::FindCachedOnceIncludingInactive<M3_ConfigManager>(); }
M3_EventManager* M3_Managers::EventManager() { return Root::FindCachedOnceIncludingInactive<M3_EventManager>(); }
M3_SpellsManager* M3_Managers::SpellsManager() { return Root::FindCachedOnceIncludingInactive<M3_SpellsManager>(); }
M3_TilesManager* M3_Managers::TilesManager() { return Root::FindCachedOnceIncludingInactive<M3_TilesManager>(); }
M3_UIManager* M3_Managers::UIManager() { return Root::FindCachedOnceIncludingInactive<M3_UIManager>(); }

}  // namespace Match3
