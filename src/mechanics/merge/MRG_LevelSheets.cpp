/*
 * Loads a merge level's three worksheets side by side and builds its sheet objects from them. Load
 * waits until the poll accepts all requests, then constructs the settings before the grid, which
 * reads its size from them.
 */
#include "mechanics/merge/MRG_LevelSheets.h"

#include "content/SheetReader.h"
#include "content/SheetRequestPoll.h"
#include "mechanics/merge/MRG_BoardItemsSheet.h"

namespace Merge {

engine::Routine MRG_LevelSheets::Load(std::string levelId, std::string gameplayDocId, std::string levelName,
                                      WorksheetNames names, const MRG_PiecesSheet* pieces) {
    Root::SheetRequestPoll::Requests requests = {
        Root::SheetReader::GetSheet(gameplayDocId, names.levelSettings),
        Root::SheetReader::GetSheet(gameplayDocId, levelName),
        Root::SheetReader::GetSheet(gameplayDocId, names.softFail),
    };
    Root::SheetRequestPoll poll;
    // The lambda may hold references because poll and requests live in the routine's frame, which
    // survives the wait.
    co_await engine::WaitUntil([&poll, &requests] { return poll.Check(requests); });

    // The indices follow the order in which requests was filled: 0 settings, 1 grid, 2 soft fails.
    LevelSettingsSheet = std::make_unique<Root::ROOT_LevelSettings>(requests[0]->Data(), levelName, "LevelSettings" + levelId);
    LevelDataSheet = std::make_unique<MRG_LevelDataSheet>(requests[1]->Data(), "Merge Level Gameplay " + levelId,
                                                          LevelSettingsSheet.get());
    LevelSoftFailsSheet =
        std::make_unique<MRG_LevelSoftFailsSheet>(requests[2]->Data(), levelName, "LevelSoftFails" + levelId);
    if (pieces && LevelDataSheet->IsSheetValid) LevelDataSheet->ReportUnknownPieces(*pieces);
    // Released last, since the constructors above read from the requests' data.
    for (auto& r : requests) r->Dispose();
}

}  // namespace Merge
