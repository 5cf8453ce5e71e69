#pragma once
#include <map>
#include <string>
#include <string_view>

#include "content/ChanceSheet.h"

namespace TimeManagement {

// The level's "Customers" table: customer groups, and per customer the patience and
// thinking time that override the balance defaults in every level.
class TM_CustomerSheet : public Root::ChanceSheet {
public:
    TM_CustomerSheet(std::string_view text, const std::string& levelKey, std::string sheetName);

    void SetColumnNames(Root::SheetRow columnNames) override;
    void AddRow(Root::SheetRow row) override;

    // True and the customer's value when it has one; else false and 0.
    bool TryGetSatisfactionDropSpeed(const std::string& customer, float& speed) const;
    bool TryGetThinkingTime(const std::string& customer, float& time) const;

    std::map<std::string, float> customerGroupSatisfactionDropSpeed;
    std::map<std::string, float> customerGroupThinkingTime;

private:
    int _satisfactionDropSpeedIx = -1;
    int _thinkingTimeIx = -1;
};

}  // namespace TimeManagement
