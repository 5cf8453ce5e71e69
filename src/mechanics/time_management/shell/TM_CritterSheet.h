#pragma once
#include <set>
#include <string>
#include <string_view>

#include "content/Sheet.h"

namespace TimeManagement {

// The level's "Critter" table: a non-blank level cell lets that critter appear.
class TM_CritterSheet : public Root::Sheet {
public:
    TM_CritterSheet(std::string_view text, const std::string& levelKey, std::string name);

    void SetColumnNames(Root::SheetRow columnNames) override;
    void AddRow(Root::SheetRow row) override;
    std::string ToString() const override;

    const std::set<std::string>& Enabled() const { return _enabled; }

private:
    std::set<std::string> _enabled;
    std::string _levelColumn;
    int _objectIx = -1, _levelIx = -1;
};

}  // namespace TimeManagement
