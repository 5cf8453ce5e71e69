#pragma once
#include <memory>
#include <string>

#include "content/ROOT_LevelSettings.h"
#include "engine/core/Routine.h"
#include "mechanics/merge/MRG_LevelDataSheet.h"
#include "mechanics/merge/MRG_LevelSoftFailsSheet.h"

namespace Merge {

class MRG_PiecesSheet;

// The sheets of one merge level in its location's gameplay document: the settings (one
// column per level), the level's grid and the soft-fail sheet. The level manager keeps them
// for the level and runs Load from its own LoadLevelSheets, before the base's modifiers.
class MRG_LevelSheets {
public:
    // The worksheets' names as the mechanic's main configuration sets them.
    struct WorksheetNames {
        std::string levelSettings = "LevelSettings";
        std::string softFail = "LevelSoftFails";
    };

    // Starts the three reads (settings, the grid named by the level name, soft fails), waits
    // for all of them, looking every fourth frame, then builds them in that order: the grid
    // takes its size from the settings. With pieces, every grid cell naming no piece is
    // reported. The level name selects the grid and the level columns; the level id only
    // names the sheets in messages. The holder must outlive the routine.
    engine::Routine Load(std::string levelId, std::string gameplayDocId, std::string levelName, WorksheetNames names,
                         const MRG_PiecesSheet* pieces);

    std::unique_ptr<Root::ROOT_LevelSettings> LevelSettingsSheet;
    std::unique_ptr<MRG_LevelDataSheet> LevelDataSheet;
    std::unique_ptr<MRG_LevelSoftFailsSheet> LevelSoftFailsSheet;
};

}  // namespace Merge
