#include "mechanics/time_management/shell/TM_ShellComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "mechanics/gameplay/BaseDebugPanel.h"
#include "mechanics/time_management/shell/TM_AudioManager.h"
#include "mechanics/time_management/shell/TM_DebugManager.h"
#include "mechanics/time_management/shell/TM_DebugPanel.h"
#include "mechanics/time_management/shell/TM_VFXManager.h"
#include "ui/ROOT_DebugPanel.h"

namespace TimeManagement {

void RegisterTimeManagementShellComponents() {
    auto& r = engine::ComponentRegistry::Global();

    // fx: sounds, pulses and the debug hooks.
    if (!r.Find("ROOT_DebugPanel"))
        r.Register<Root::ROOT_DebugPanel>("ROOT_DebugPanel")
            .Field("buttons", &Root::ROOT_DebugPanel::buttons)
            .Field("subPanels", &Root::ROOT_DebugPanel::subPanels);
    if (!r.Find("TM_AudioManager")) {
        r.Register<TM_AudioManager>("TM_AudioManager");
        r.Register<TM_VFXManager>("TM_VFXManager");
        r.Register<TM_DebugManager>("TM_DebugManager");
        r.Register<TM_DebugPanel>("TM_DebugPanel")
            .Base<Root::ROOT_DebugPanel>()
            .Field("lineText", &TM_DebugPanel::lineText)
            .Field("commentText", &TM_DebugPanel::commentText)
            .Field("timelineLabel", &TM_DebugPanel::timelineLabel)
            .Field("reloadLineButton", &TM_DebugPanel::reloadLineButton)
            .Field("reloadLineDec3Button", &TM_DebugPanel::reloadLineDec3Button)
            .Field("undoLineButton", &TM_DebugPanel::undoLineButton)
            .Field("undo3LinesButton", &TM_DebugPanel::undo3LinesButton)
            .Field("undoToBeginButton", &TM_DebugPanel::undoToBeginButton)
            .Field("skipLineButton", &TM_DebugPanel::skipLineButton)
            .Field("skip3LinesButton", &TM_DebugPanel::skip3LinesButton)
            .Field("skipToEndButton", &TM_DebugPanel::skipToEndButton);
    }
}

}  // namespace TimeManagement
