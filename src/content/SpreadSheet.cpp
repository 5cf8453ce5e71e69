/*
 * Loads a document by checking its id, awaiting LoadSheets and only then marking it as loaded.
 */
#include "content/SpreadSheet.h"

#include "core/ROOT_DebugManager.h"

namespace Root {

engine::Routine SpreadSheet::Load() {
    if (_spreadsheetId.find_first_not_of(" \t\r\n\v\f") == std::string::npos) {
        ROOT_DebugManager::LogSheetError(Name(), "SpreadSheet ID not set.", "");
        co_return;
    }
    co_await LoadSheets();
    isLoaded = true;
}

}  // namespace Root
