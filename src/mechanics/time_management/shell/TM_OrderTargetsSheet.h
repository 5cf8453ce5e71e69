#pragma once
#include <set>
#include <string>
#include <string_view>

#include "content/Sheet.h"

namespace TimeManagement {

// The level's "OrderTargets" table: an empty level cell switches the target off, "l" locks it.
class TM_OrderTargetsSheet : public Root::Sheet {
public:
    TM_OrderTargetsSheet(std::string_view text, const std::string& levelKey, std::string sheetName);

    void SetColumnNames(Root::SheetRow columnNames) override;
    void AddRow(Root::SheetRow row) override;
    std::string ToString() const override;

    std::set<std::string> Disabled;
    std::set<std::string> Locked;

private:
    std::string _levelColumn;
    int _objectIx = -1, _levelIx = -1;
};

}  // namespace TimeManagement
