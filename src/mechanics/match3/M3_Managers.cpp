/*
 * Forwards every accessor to Root::Reach with the manager's class, and keeps no state of its own.
 * A null result is passed on unchanged, so callers must test it before use. Callers can include
 * the small header with its forward declarations, while the full class headers are needed only
 * here.
 */
#include "mechanics/match3/M3_Managers.h"

#include "core/Reach.h"
#include "mechanics/match3/M3_BoardManager.h"
#include "mechanics/match3/M3_ConfigManager.h"
#include "mechanics/match3/M3_EventManager.h"
#include "mechanics/match3/M3_GameplayCore.h"
#include "mechanics/match3/M3_LevelManager.h"
#include "mechanics/match3/M3_MainManager.h"
#include "mechanics/match3/M3_MatchCascade.h"
#include "mechanics/match3/M3_SpellsManager.h"
#include "mechanics/match3/M3_PieceMovementManager.h"
#include "mechanics/match3/M3_TurnCountDownManager.h"
#include "mechanics/match3/M3_levelFinishManager.h"
#include "mechanics/match3/M3_TilesManager.h"
#include "mechanics/match3/M3_UIManager.h"

namespace Match3 {

// Reach needs more than a forward declaration: M3_LevelManager and M3_MainManager, for example,
// specialise Root::Lookup in their own headers. When adding an accessor, include the manager's
// header above, so that its way of being found is known where Reach is instantiated.
M3_GameplayCore* M3_Managers::GameplayCore() { return Root::Reach<M3_GameplayCore>(); }
M3_MainManager* M3_Managers::MainManager() { return Root::Reach<M3_MainManager>(); }
M3_LevelManager* M3_Managers::LevelManager() { return Root::Reach<M3_LevelManager>(); }
M3_ConfigManager* M3_Managers::ConfigManager() { return Root::Reach<M3_ConfigManager>(); }
M3_EventManager* M3_Managers::EventManager() { return Root::Reach<M3_EventManager>(); }
M3_SpellsManager* M3_Managers::SpellsManager() { return Root::Reach<M3_SpellsManager>(); }
M3_BoardManager* M3_Managers::BoardManager() { return Root::Reach<M3_BoardManager>(); }
M3_MatchCascade* M3_Managers::MatchCascade() { return Root::Reach<M3_MatchCascade>(); }
M3_levelFinishManager* M3_Managers::LevelFinishManager() {
    return Root::Reach<M3_levelFinishManager>();
}

// Spells and input.
M3_TurnCountDownManager* M3_Managers::TurnCountDownManager() {
    return Root::Reach<M3_TurnCountDownManager>();
}
M3_PieceMovementManager* M3_Managers::PieceMovementManager() {
    return Root::Reach<M3_PieceMovementManager>();
}
M3_TilesManager* M3_Managers::TilesManager() { return Root::Reach<M3_TilesManager>(); }
M3_UIManager* M3_Managers::UIManager() { return Root::Reach<M3_UIManager>(); }

}  // namespace Match3
