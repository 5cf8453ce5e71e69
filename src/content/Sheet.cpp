#include "content/Sheet.h"

#include "core/ROOT_DebugManager.h"
#include "engine/core/Log.h"

namespace Root {

void Sheet::LogSheetError(const std::string& text, const std::string& value) {
    // The facade works without the debug component, so a sheet error is never lost.
    ROOT_DebugManager::LogSheetError(sheetName, text, value);
    IsSheetValid = false;
}

void Sheet::LogWarning(const std::string& msg) const {
    const std::string text = sheetName + " - " + msg;
    if (ROOT_DebugManager::Current()) ROOT_DebugManager::LogWarning(text);
    else engine::Log::Warning(text);
}

}  // namespace Root
