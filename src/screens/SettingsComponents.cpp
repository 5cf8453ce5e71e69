#include "screens/AreYouSurePopup.h"
#include "screens/ChangeProfilePopup.h"
#include "screens/NewProfilePopup.h"
#include "screens/ROOT_SaveChoicePopup.h"
#include "screens/ROOT_SaveInfoPanel.h"
#include "screens/ROOT_SettingsPopup.h"
#include "screens/ScreenComponents.h"

namespace Root {

void RegisterSettingsComponents() {}

}  // namespace Root
