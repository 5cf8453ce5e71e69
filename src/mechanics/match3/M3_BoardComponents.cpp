#include "mechanics/match3/M3_BoardComponents.h"

namespace Match3 {

void RegisterBoardComponents() {}

}  // namespace Match3
