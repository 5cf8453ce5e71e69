#pragma once
#include <map>
#include <string>
#include <string_view>

#include "content/ChanceSheet.h"

namespace TimeManagement {

// The level's "Orders" table: order groups of items, and the points each item is worth.
class TM_OrdersSheet : public Root::ChanceSheet {
public:
    // levelKey is the level number as written and its flag suffix ("5", "5_d").
    TM_OrdersSheet(std::string_view text, const std::string& levelKey, std::string sheetName);

    void SetColumnNames(Root::SheetRow columnNames) override;
    void AddRow(Root::SheetRow row) override;

    // The item's "#points"; without one the balance value "scorePerItem" (0 when unset).
    int GetPointsForItem(const std::string& itemName) const;
    // The balance value "scorePerItem" as a whole number; 0 when unset.
    static int DefaultPointsForItem();

    std::map<std::string, int> pointsForObject;

private:
    int _pointsIx = -1;
};

}  // namespace TimeManagement
