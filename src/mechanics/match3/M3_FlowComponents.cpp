/*
 * Enters the level flow's components in the global registry under fixed names.
 */
#include "mechanics/match3/M3_FlowComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "mechanics/match3/M3_EventManager.h"
#include "mechanics/match3/M3_GameplayCore.h"
#include "mechanics/match3/M3_LevelManager.h"
#include "mechanics/match3/M3_MainManager.h"
#include "mechanics/match3/M3_SpellsManager.h"
#include "mechanics/match3/M3_TileMovementManager.h"
#include "mechanics/match3/M3_TurnCountDownManager.h"
#include "mechanics/match3/M3_levelFinishManager.h"

namespace Match3 {

void RegisterFlowComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // One name stands for the whole set: once M3_MainManager is found, a repeated call registers
    // nothing.
    if (r.Find("M3_MainManager")) return;
    r.Register<M3_MainManager>("M3_MainManager");
    r.Register<M3_EventManager>("M3_EventManager");
    // The registry knows the field by the string OutroDelay, which is separate from the member's
    // own spelling, so renaming the member does not require changing the string.
    r.Register<M3_LevelManager>("M3_LevelManager").Field("OutroDelay", &M3_LevelManager::outroDelay);
    r.Register<M3_GameplayCore>("M3_GameplayCore");
    r.Register<M3_SpellsManager>("M3_SpellsManager");
    r.Register<M3_TurnCountDownManager>("M3_TurnCountDownManager");
    r.Register<M3_PieceMovementManager>("M3_PieceMovementManager");
    r.Register<M3_levelFinishManager>("M3_levelFinishManager");
}

}  // namespace Match3
