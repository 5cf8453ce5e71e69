/*
 * Adds a points column to the chance table that the base class reads. The constructor parses the
 * text at once, each row goes to the base first and then to the points map, and lookups afterwards
 * fall back to a balance value for items without an entry.
 */
#include "mechanics/time_management/shell/TM_OrdersSheet.h"

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "framework/ROOT_BalanceManager.h"

namespace TimeManagement {

TM_OrdersSheet::TM_OrdersSheet(std::string_view text, const std::string& levelKey, std::string sheetName)
    : ChanceSheet(levelKey, std::move(sheetName)) {
    // Parsing runs here rather than in the base constructor, where virtual calls would not yet
    // reach this class's overrides.
    Parse(text);
}

void TM_OrdersSheet::SetColumnNames(Root::SheetRow columnNames) {
    ChanceSheet::SetColumnNames(columnNames);
    const Root::SheetColumn columns[] = {{"#points", &_pointsIx}};
    BindColumns(columnNames, columns);
}

void TM_OrdersSheet::AddRow(Root::SheetRow row) {
    // The base handles the row first; the points are then read independently of what it made of
    // it.
    ChanceSheet::AddRow(row);
    // Points hold in every level, so they are read whatever the level's cell says.
    const std::string object(Root::SheetReader::ValueOrNull(row, _orderIx));
    const std::string_view cell = Root::SheetReader::Trimmed(Root::SheetReader::ValueOrNull(row, _pointsIx));
    if (object.empty() || cell.empty()) return;
    int points = 0;
    if (!Root::SheetReader::TryParseInt(cell, points)) {
        Root::ROOT_DebugManager::LogError("Couldn't parse value " + std::string(cell) + " in Orders Sheet (row with object " +
                                          object + ")");
        // Nothing is stored for an unreadable number, so the item uses the default unless a later
        // row gives it a valid one.
        return;
    }
    // One value per item: a later row does not overwrite the first.
    pointsForObject.try_emplace(object, points);
}

int TM_OrdersSheet::GetPointsForItem(const std::string& itemName) const {
    // A stored 0 counts as a value and is returned as it is; the default applies only to items
    // absent from the map.
    if (auto found = pointsForObject.find(itemName); found != pointsForObject.end()) return found->second;
    return DefaultPointsForItem();
}

int TM_OrdersSheet::DefaultPointsForItem() {
    Root::ROOT_BalanceManager* balance = Root::Reach<Root::ROOT_BalanceManager>();
    return balance ? balance->GetValueInt("scorePerItem", 0) : 0;
}

}  // namespace TimeManagement
