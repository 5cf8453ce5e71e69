/*
 * Adds two per-customer numbers, satisfaction drop speed and thinking time, to what the chance
 * sheet already reads. Each row first goes through the base class, then its two cells are parsed
 * into maps keyed by the customer's name. Lookups report whether a customer has its own value.
 */
#include "mechanics/time_management/shell/TM_CustomerSheet.h"

#include <algorithm>

#include "content/SheetReader.h"
#include "core/ROOT_DebugManager.h"
#include "core/StringExtension.h"

namespace TimeManagement {

TM_CustomerSheet::TM_CustomerSheet(std::string_view text, const std::string& levelKey, std::string sheetName)
    : ChanceSheet(levelKey, std::move(sheetName)) {
    // Called here and not left to the base constructor, where virtual calls would not yet reach
    // this class's overrides and the maps would not exist.
    Parse(text);
}

void TM_CustomerSheet::SetColumnNames(Root::SheetRow columnNames) {
    ChanceSheet::SetColumnNames(columnNames);
    const Root::SheetColumn columns[] = {{"#satisfactionDropSpeed", &_satisfactionDropSpeedIx},
                                         {"#thinkingTime", &_thinkingTimeIx}};
    BindColumns(columnNames, columns);
}

void TM_CustomerSheet::AddRow(Root::SheetRow row) {
    ChanceSheet::AddRow(row);
    const std::string object(Root::SheetReader::ValueOrNull(row, _orderIx));
    if (object.empty()) return;
    auto read = [&](int column, std::map<std::string, float>& into) {
        std::string cell = Root::SheetReader::Trim(Root::SheetReader::ValueOrNull(row, column));
        // A blank cell makes no entry, so the lookup returns false for that customer.
        if (cell.empty()) return;
        // Sheets are written with either decimal mark.
        std::replace(cell.begin(), cell.end(), ',', '.');
        // "0,8" is parsed as 0.8; a comma meant to group thousands would turn "1,500" into 1.5.
        float value = 0;
        if (!Root::StringExtension::TryParseFloat(cell, value)) {
            Root::ROOT_DebugManager::LogError("Couldn't parse value " + cell + " in Customers Sheet (row with object " +
                                              object + ")");
            return;
        }
        // The first valid value wins: rows with 0.5 and then 0.7 for one customer keep 0.5.
        into.try_emplace(object, value);
    };
    read(_satisfactionDropSpeedIx, customerGroupSatisfactionDropSpeed);
    read(_thinkingTimeIx, customerGroupThinkingTime);
}

namespace {
bool TryGet(const std::map<std::string, float>& values, const std::string& customer, float& value) {
    auto found = values.find(customer);
    // Overwrites the caller's variable even on a miss, so a default must be applied after checking
    // the result, not stored there beforehand.
    value = found == values.end() ? 0.0f : found->second;
    return found != values.end();
}
}  // namespace

bool TM_CustomerSheet::TryGetSatisfactionDropSpeed(const std::string& customer, float& speed) const {
    return TryGet(customerGroupSatisfactionDropSpeed, customer, speed);
}

bool TM_CustomerSheet::TryGetThinkingTime(const std::string& customer, float& time) const {
    return TryGet(customerGroupThinkingTime, customer, time);
}

}  // namespace TimeManagement
