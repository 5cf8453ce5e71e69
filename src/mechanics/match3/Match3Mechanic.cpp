#include "mechanics/match3/Match3Mechanic.h"

#include "mechanics/match3/M3_BoardComponents.h"
#include "mechanics/match3/M3_FlowComponents.h"
#include "mechanics/match3/M3_SheetComponents.h"

namespace Match3 {

void RegisterMatch3Mechanic() {
    RegisterFlowComponents();
    RegisterSheetComponents();
    RegisterBoardComponents();
}

}  // namespace Match3
