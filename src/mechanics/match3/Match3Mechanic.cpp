/*
 * Makes the match-3 mechanic available to the engine and the framework: component types are
 * registered first, then the factories for its profile, controller and config sheet are handed
 * over under the key "M3".
 */
#include "mechanics/match3/Match3Mechanic.h"

#include <memory>

#include "framework/MechanicsConnector.h"
#include "framework/MechanicsTypes.h"
#include "mechanics/match3/M3_BoardComponents.h"
#include "mechanics/match3/M3_ConfigSpreadSheet.h"
#include "mechanics/match3/M3_FlowComponents.h"
#include "mechanics/match3/M3_PlayerController.h"
#include "mechanics/match3/M3_PlayerProfile.h"
#include "mechanics/match3/M3_ScreenComponents.h"
#include "mechanics/match3/M3_ShellComponents.h"
#include "mechanics/match3/M3_SheetComponents.h"

namespace Match3 {

void RegisterMatch3Mechanic() {
    RegisterFlowComponents();
    RegisterSheetComponents();
    RegisterBoardComponents();
    RegisterScreenComponents();
    RegisterShellComponents();
    // The registry lists these classes by name; only the mechanic itself can make them.
    Mechanics::MechanicsTypes factories;
    // The lambdas capture nothing, so they stay valid after this function returns; each call
    // builds a new object that the caller owns.
    factories.playerProfileType = {"Match3.M3_PlayerProfile", [] { return std::make_unique<M3_PlayerProfile>(); }};
    factories.playerControllerType = {"Match3.M3_PlayerController", [] { return std::make_unique<M3_PlayerController>(); }};
    // Unlike the other two, this factory takes an id, which it moves into the new sheet.
    factories.configSpreadSheetType = {"Match3.M3_ConfigSpreadSheet",
                                       [](std::string id) { return std::make_unique<M3_ConfigSpreadSheet>(std::move(id)); }};
    Mechanics::MechanicsConnector::SetMechanicFactories("M3", factories);
}

}  // namespace Match3
