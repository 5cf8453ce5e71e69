#include "debug/ROOT_TimelineErrorController.h"

#include "core/Reach.h"
#include "debug/ROOT_DebugTools.h"
#include "engine/ui/Selectable.h"

namespace Root {

void ROOT_TimelineErrorController::Start() {
    if (engine::Button* button = reloadLevelButton.Get()) button->onClick.Add(this, [] { ReloadLevel(); });
    if (engine::Button* button = reloadMainSheetButton.Get()) button->onClick.Add(this, [] { ReloadMainSheets(); });
}

void ROOT_TimelineErrorController::ReloadLevel() {
    if (ROOT_DebugManager* tools = Reach<ROOT_DebugManager>()) tools->Reload();
}

void ROOT_TimelineErrorController::ReloadMainSheets() {
    // Run by the tools, whose object outlives the map load the reload ends with.
    if (ROOT_DebugTools* tools = Reach<ROOT_DebugTools>()) tools->StartRoutine(tools->ReloadMainSheets());
}

}  // namespace Root
