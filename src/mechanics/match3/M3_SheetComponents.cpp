#include "mechanics/match3/M3_SheetComponents.h"

namespace Match3 {

void RegisterSheetComponents() {}

}  // namespace Match3
