#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "content/Sheet.h"

namespace Common {

// One cell of a board layout: the name of the object placed there.
struct BoardLevelSheetObjectData {
    std::string name;
    BoardLevelSheetObjectData() = default;
    explicit BoardLevelSheetObjectData(std::string n) : name(std::move(n)) {}
    std::string ToString() const { return "name: " + name; }
};

// A board layout: width columns, height rows; the grid's index order is the subclass's.
struct BoardLevelSheetData {
    int width = 0;
    int height = 0;
    std::vector<std::vector<BoardLevelSheetObjectData>> elements;
    BoardLevelSheetData() = default;
    BoardLevelSheetData(int w, int h, std::vector<std::vector<BoardLevelSheetObjectData>> e)
        : width(w), height(h), elements(std::move(e)) {}
};

struct BoardCONSTANTS {
    static inline const std::string LEVEL_SETTINGS_BOARD_WIDTH = "boardWidth";
    static inline const std::string LEVEL_SETTINGS_BOARD_HEIGHT = "boardHeight";
    static constexpr float MIN_BOARD_BORDER_DISTANCE = 0.75f;
};

// A board layout read from a level document: one sheet column per board column, one data row
// per board row, each cell an object name optionally followed by parameters in parentheses.
// Subclasses make BoardLevelData (its size and grid) in SetLevelDataObject.
class BoardLevelDataSheet : public Root::Sheet {
public:
    explicit BoardLevelDataSheet(std::string name) : Sheet(std::move(name)) {}
    // Reads the text at once; a subclass reads through Read() from its own constructor.
    BoardLevelDataSheet(std::string_view text, std::string name);

    void SetColumnNames(Root::SheetRow columnNames) override;
    void AddRow(Root::SheetRow row) override;
    std::string ToString() const override { return "BoardLevelDataSheet"; }

    virtual void FillUpLevelData(std::string_view cell, int column, int row);
    BoardLevelSheetObjectData ParseLevelObjectData(std::string_view text);

    BoardLevelSheetData BoardLevelData;
    const std::vector<int>& ColumnsIx() const { return _columnsIx; }

protected:
    virtual void SetLevelDataObject() {}
    void Read(std::string_view text);

private:
    std::vector<int> _columnsIx;
};

}  // namespace Common
