#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "core/InsertionOrderedMap.h"
#include "content/ROOT_LevelSheetData.h"
#include "content/Sheet.h"
#include "content/SheetReferences.h"

namespace Root {

// The levels of one location: level to its goals, objectives and rewards.
class ROOT_LevelsSheet : public Sheet {
public:
    ROOT_LevelsSheet(std::string_view text, std::string name);

    void SetColumnNames(SheetRow columnNames) override;
    void ExpectRows(size_t count) override { rows.reserve(count); }
    void AddRow(SheetRow row) override;
    std::string ToString() const override { return "ROOT_LevelsSheet"; }

    InsertionOrderedMap<std::string_view, ROOT_LevelSheetData> rows;

    // Reports each "#unlockBy" level that `levelExists` does not know (the other checks of
    // what the rows name run when the sheet is read).
    void ReportUnknownUnlocks(const std::function<bool(std::string_view)>& levelExists) const;

private:
    void CheckParams(std::string_view column, std::string_view params);

    SheetReferences references_{sheetName};
    int _levelIx = -1, _numberIx = -1, _unlockByIx = -1, _coinsIx = -1, _itemsIx = -1;
    int _mrIx = -1, _mbIx = -1, _mgIx = -1;
    int _goalIx = -1, _goalParamsIx = -1;
    int _so1Ix = -1, _so1ParamsIx = -1, _so2Ix = -1, _so2ParamsIx = -1, _so3Ix = -1, _so3ParamsIx = -1;
};

}  // namespace Root
