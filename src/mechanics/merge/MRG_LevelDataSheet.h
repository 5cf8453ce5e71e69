#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mechanics/gameplay/BoardLevelDataSheet.h"
#include "mechanics/merge/MergeLevelDataSheetObjectData.h"

namespace Root {
class ROOT_LevelSettings;
}

namespace Merge {

class MRG_PiecesSheet;

// A merge level's grid: one sheet column per board column, one data row per board row, each
// cell a piece id optionally followed by its lock level or "Rock" in parentheses. The size
// comes from the level's settings ("boardWidth", "boardHeight"), which must be read first.
class MRG_LevelDataSheet : public Common::BoardLevelDataSheet {
public:
    static inline const std::string ROCK_PARAMETER = "Rock";

    // The cells, indexed by row, then column; a cell no row filled is unset.
    struct MergeBoardLevelData {
        int width = 0;
        int height = 0;
        std::vector<std::vector<std::optional<MergeLevelDataSheetObjectData>>> elements;

        // Null outside the grid and for an unset cell.
        const MergeLevelDataSheetObjectData* At(int row, int column) const;
    };

    // A grid without a size in the settings, or without rows, is reported and the sheet is
    // invalid: the level has no board to play. settings may be null (then it has no size).
    MRG_LevelDataSheet(std::string_view text, std::string name, const Root::ROOT_LevelSettings* settings);

    void FillUpLevelData(std::string_view cell, int column, int row) override;
    std::string ToString() const override { return "MRG_LevelDataSheet"; }

    // One cell's text to its record: the name as written up to the first "(", and the last
    // parenthesised part, without its closing ")", as "Rock" or a lock level.
    static MergeLevelDataSheetObjectData ParseLevelObjectData(std::string_view text);

    // Warns of every cell naming a piece the Pieces sheet lacks; the board leaves such a cell
    // without a piece. The number of such cells.
    int ReportUnknownPieces(const MRG_PiecesSheet& pieces) const;

    // BoardLevelData (the base's) carries the same size, which the HUD's board area reads.
    MergeBoardLevelData MergeLevelData;

protected:
    void SetLevelDataObject() override;

private:
    // The setting as an int; 0 and a console line when it is none.
    int SizeSetting(const std::string& key, bool& present) const;

    const Root::ROOT_LevelSettings* settings_;
    bool sized_ = false;
    int dataRows_ = 0;
};

}  // namespace Merge
