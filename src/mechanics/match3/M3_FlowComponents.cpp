#include "mechanics/match3/M3_FlowComponents.h"

namespace Match3 {

void RegisterFlowComponents() {}

}  // namespace Match3
