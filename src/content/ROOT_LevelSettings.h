#pragma once
#include <string>
#include <string_view>

#include "core/InsertionOrderedMap.h"
#include "content/Sheet.h"

namespace Root {

// Named settings of one level: the #object column and the level's own column.
class ROOT_LevelSettings : public Sheet {
public:
    ROOT_LevelSettings(std::string_view text, const std::string& levelId, std::string name);

    void SetColumnNames(SheetRow columnNames) override;
    void AddRow(SheetRow row) override;
    std::string ToString() const override { return "ROOT_LevelSettings"; }

    const InsertionOrderedMap<std::string, std::string>& Values() const { return _values; }

private:
    std::string _levelId;
    int _objectIx = -1, _macrosIx = -1;
    InsertionOrderedMap<std::string, std::string> _values;
};

}  // namespace Root
