/*
 * Makes the merge mechanic's classes creatable by name. Component types go into the global
 * component registry, some directly and the rest through four helper functions, while the player
 * profile, player controller and config spreadsheet go to the mechanics connector as factories
 * under the key "MRG".
 */
#include "mechanics/merge/MergeMechanic.h"

#include <memory>

#include "engine/scene/ComponentRegistry.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsTypes.h"
#include "mechanics/merge/MRG_BoardComponents.h"
#include "mechanics/merge/MRG_ConfigManager.h"
#include "mechanics/merge/MRG_ConfigSpreadsheet.h"
#include "mechanics/merge/MRG_DebugManager.h"
#include "mechanics/merge/MRG_DebugPanel.h"
#include "mechanics/merge/MRG_EnergyAndCoinComponents.h"
#include "mechanics/merge/MRG_EventManager.h"
#include "mechanics/merge/MRG_GameplayCore.h"
#include "mechanics/merge/MRG_LevelManager.h"
#include "mechanics/merge/MRG_MainConfig.h"
#include "mechanics/merge/MRG_MainManager.h"
#include "mechanics/merge/MRG_ObjectiveComponents.h"
#include "mechanics/merge/MRG_FrameworkSubclasses.h"
#include "mechanics/merge/MRG_PlayerProfile.h"
#include "mechanics/merge/MRG_ScreenComponents.h"

namespace Merge {

void RegisterMergeMechanic() {
    auto& r = engine::ComponentRegistry::Global();
    // One name stands for the whole block: once MRG_MainManager is registered, a repeated call
    // skips every registration inside. The block must therefore keep registering that name, and a
    // type added here is covered by the same check.
    if (!r.Find("MRG_MainManager")) {
        r.Register<MRG_MainManager>("MRG_MainManager");
        r.Register<MRG_EventManager>("MRG_EventManager");
        // The string and the member pointer are separate, so renaming the member in C++ does not
        // change the name the field is registered under.
        r.Register<MRG_LevelManager>("MRG_LevelManager").Field("outroDelay", &MRG_LevelManager::outroDelay);
        r.Register<MRG_GameplayCore>("MRG_GameplayCore");
        r.Register<MRG_SheetManager>("MRG_SheetManager");
        r.Register<MRG_ConfigManager>("MRG_ConfigManager");
        r.Register<MRG_MainConfig>("MRG_MainConfig")
            .Field("LevelsWorksheet", &MRG_MainConfig::LevelsWorksheet)
            .Field("PiecesWorksheet", &MRG_MainConfig::PiecesWorksheet)
            .Field("ProductableWorksheet", &MRG_MainConfig::ProductableWorksheet)
            .Field("EnergyOrbWorksheet", &MRG_MainConfig::EnergyOrbWorksheet)
            .Field("CoinWorksheet", &MRG_MainConfig::CoinWorksheet)
            .Field("HierarchyWorksheet", &MRG_MainConfig::HierarchyWorksheet)
            .Field("ObjectivesWorksheet", &MRG_MainConfig::ObjectivesWorksheet)
            .Field("LevelModifiersWorksheet", &MRG_MainConfig::LevelModifiersWorksheet)
            .Field("LevelSettingsWorksheet", &MRG_MainConfig::LevelSettingsWorksheet)
            .Field("SoftFailWorksheet", &MRG_MainConfig::SoftFailWorksheet)
            .Field("HintOffsetTime", &MRG_MainConfig::HintOffsetTime)
            .Field("EnableSoftFail", &MRG_MainConfig::EnableSoftFail);
        r.Register<MRG_BalanceConfig>("MRG_BalanceConfig");
        r.Register<MRG_BalanceManager>("MRG_BalanceManager");
        r.Register<MRG_MechanicValues>("MRG_MechanicValues");
        r.Register<MRG_DebugManager>("MRG_DebugManager");
        // Names Root::ROOT_DebugPanel as the panel's base type; the other registrations in this
        // block state no base.
        r.Register<MRG_DebugPanel>("MRG_DebugPanel").Base<Root::ROOT_DebugPanel>();
    }
    // These four calls and the factory setup below stand outside the check above, so they run on
    // each call of this function.
    RegisterBoardComponents();
    RegisterEnergyAndCoinComponents();
    RegisterObjectiveComponents();
    RegisterScreenComponents();
    // The registry lists these classes by name; only the mechanic itself can make them.
    Mechanics::MechanicsTypes factories;
    // These names carry the "Merge." prefix, unlike the bare component names above. The lambdas
    // capture nothing, so they do not depend on this function's locals after it returns.
    factories.playerProfileType = {"Merge.MRG_PlayerProfile", [] { return std::make_unique<MRG_PlayerProfile>(); }};
    factories.playerControllerType = {"Merge.MRG_PlayerController", [] { return std::make_unique<MRG_PlayerController>(); }};
    // Unlike the other two factories this one takes an id, which it moves into the new
    // spreadsheet.
    factories.configSpreadSheetType = {"Merge.MRG_ConfigSpreadsheet",
                                       [](std::string id) { return std::make_unique<MRG_ConfigSpreadsheet>(std::move(id)); }};
    Mechanics::MechanicsConnector::SetMechanicFactories("MRG", factories);
}

}  // namespace Merge
