#include "screens/ScreenComponents.h"

namespace Root {

void RegisterSettingsComponents() {}

}  // namespace Root
