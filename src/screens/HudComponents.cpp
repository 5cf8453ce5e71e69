#include "screens/ScreenComponents.h"

namespace Root {

void RegisterHudComponents() {}

}  // namespace Root
