#include "mechanics/time_management/shell/TM_Timeline.h"

#include "mechanics/time_management/guidance/TM_IngameMenu.h"
#include "mechanics/time_management/guidance/TM_UIManager.h"
#include "mechanics/time_management/shell/TM_Managers.h"
#include "ui/Popup.h"

// The day-end popup lives on the mechanic's in-game menu, so the timeline's end of the day
// opens it here, where the screens are known.
namespace TimeManagement {

void TM_Timeline::OnEndLevelPlayed() {
    const TM_UIManager* ui = TM_Managers::UIManager();
    const TM_IngameMenu* menu = ui ? ui->TM_gamePlayMenu.Get() : nullptr;
    if (Root::Popup* popup = menu ? menu->dayEndPopup.Get() : nullptr) popup->Open();
}

}  // namespace TimeManagement
