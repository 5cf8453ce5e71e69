#pragma once
#include <string>
#include <string_view>

#include "mechanics/gameplay/BoardLevelDataSheet.h"
#include "mechanics/match3/M3_LevelSheetObjectData.h"

namespace Root {
class ROOT_LevelSettings;
}

namespace Match3 {

// A duel's authored grid: every sheet column is a board column, one data row per board row,
// each cell a tile type's name optionally followed by a note in parentheses. The size comes
// from the level's settings ("boardWidth", "boardHeight"), which must be read first. The grid
// (BoardLevelData.elements) is indexed [column][row].
class M3_LevelDataSheet : public Common::BoardLevelDataSheet {
public:
    // settings may be null: the grid then has no size. A grid without a size is reported and
    // the sheet is invalid, so the level is refused instead of played on no board.
    M3_LevelDataSheet(std::string_view text, std::string name, const Root::ROOT_LevelSettings* settings);

    void FillUpLevelData(std::string_view cell, int column, int row) override;
    std::string ToString() const override { return "M3_LevelDataSheet"; }

    // The text up to the first "(" names the cell's object.
    static M3_LevelSheetObjectData ParseLevelObjectData(std::string_view text);

    // Null outside the grid.
    const Common::BoardLevelSheetObjectData* At(int column, int row) const;

protected:
    void SetLevelDataObject() override;

private:
    // The setting as an int; 0, with the error, when it is none; present false when missing.
    int SizeSetting(const std::string& key, bool& present) const;

    const Root::ROOT_LevelSettings* settings_;
};

}  // namespace Match3
