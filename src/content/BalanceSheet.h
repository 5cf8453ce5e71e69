#pragma once
#include <string>
#include <string_view>

#include "core/InsertionOrderedMap.h"
#include "content/Sheet.h"

namespace Root {

// Views of the table's cells: a holder that outlives the table keeps its own copies.
class BalanceSheetData {
public:
    std::string_view parameter, easy, medium, hard;
};

// Balance values per difficulty, kept as texts; the balance lookup reads them.
class BalanceSheet : public Sheet {
public:
    BalanceSheet(std::string_view text, std::string name);

    void SetColumnNames(SheetRow columnNames) override;
    void ExpectRows(size_t count) override { rows.reserve(count); }
    void AddRow(SheetRow row) override;
    std::string ToString() const override { return "BalanceSheet"; }

    InsertionOrderedMap<std::string_view, BalanceSheetData> rows;

private:
    int _parameterIx = -1, _easyIx = -1, _mediumIx = -1, _hardIx = -1;
};

}  // namespace Root
